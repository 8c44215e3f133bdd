#pragma once

#include <span>

#include "standin/world.h"

// The check-in spots, their souvenirs, and what each user has of them. A spot and its souvenir share one id.
namespace korvel::standin {

enum class SpotKind {
  Open,
  New,
  // Has a second circle, 0.003 degrees to the north.
  TwoGates,
  Maintenance,
  // Open for a period; and past that period.
  Limited,
  Expired,
  Closed,
};

struct Spot {
  int id;
  std::string name;
  int areaId;
  int prefectureId;
  std::string prefecture;
  double latitude;
  double longitude;
  SpotKind kind = SpotKind::Open;
};

std::span<const Spot> Spots();
// An id that names no spot is refused with code 100.
const Spot& FindSpot(int id);

// The records that travel, as the caller sees them.
Json SpotRecord(const Call& call, const Spot& spot);
Json SouvenirRecord(const Call& call, const Spot& spot);

// The caller's {"checkin_time", "geo_area_ids", "checkin_count", "visitor_num", "present_num", "receive_num"}. Every
// account starts with some past check-ins and gifts, unless the switch "souvenir_history" is false.
Json& Holding(const Call& call, const Spot& spot);

enum class SouvenirLogType { Sent = 1, Received, CheckIn };
// The caller's log records, newest first.
Json& SouvenirLogs(const Call& call);
void AddSouvenirLog(const Call& call, SouvenirLogType type, const Spot& spot, const std::string& friendName = "");

}  // namespace korvel::standin
