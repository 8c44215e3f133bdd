#pragma once

#include "api/records/common.h"

// Answers of the "/checkIns/" and "/souvenirs/" calls.
namespace korvel::api {

struct SouvenirLocations {
  int geo_area_id = 0;
  float latitude = 0;
  float longitude = 0;
  JSON_FIELDS(SouvenirLocations, geo_area_id, latitude, longitude)
};

// A check-in spot with its souvenir.
struct SouvenirAreaDetail {
  // Under maintenance, the members say which end of its period is open.
  enum class MaintenanceTypes { NOT_MAINTENANCE, START_UNDEFINED, END_UNDEFINED, START_END_DEFINED };

  // By the device's clock.
  MaintenanceTypes GetMaintenanceType() const;
  bool IsUnderMaintenance() const { return GetMaintenanceType() != MaintenanceTypes::NOT_MAINTENANCE; }

  int check_in_id = 0;
  int prefecture_id = 0;
  QString prefecture_name;
  QString prefecture_my_map_url;
  QString name;
  QString maintenance_start_date;
  QString maintenance_end_date;
  QString share_text;
  QString share_url;
  int group_id = 0;
  QString detail;
  QString img;
  QString start_date;
  QString end_date;
  std::vector<SouvenirLocations> locations;
  QString my_map_url;
  int souvenir_id = 0;
  QString souvenir_detail;
  QString souvenir_img;
  qint64 checkin_time = 0;  // Unix seconds.
  QString geo_area_ids;     // Comma-separated.
  bool is_new = false;
  int visitor_num = 0;
  int present_num = 0;
  int receive_num = 0;
  int get_present_num = 0;
  int max_present_num = 0;
  JSON_FIELDS(SouvenirAreaDetail, check_in_id, prefecture_id, prefecture_name, prefecture_my_map_url, name,
              maintenance_start_date, maintenance_end_date, share_text, share_url, group_id, detail, img, start_date,
              end_date, locations, my_map_url, souvenir_id, souvenir_detail, souvenir_img, checkin_time, geo_area_ids,
              is_new, visitor_num, present_num, receive_num, get_present_num, max_present_num)
};

struct SouvenirCheckInAreaDetailResultData {
  std::vector<std::shared_ptr<SouvenirAreaDetail>> checkIns;
  int clear_count = 0;
  JSON_FIELDS(SouvenirCheckInAreaDetailResultData, checkIns, clear_count)
};
using SouvenirCheckInAreaDetailRequestData = ApiAnswer<SouvenirCheckInAreaDetailResultData>;

struct SouvenirCheckInsExecuteResultData {
  int get_present_num = 0;
  QString share_url;
  QString share_text;
  QString campaign_marquee;
  JSON_FIELDS(SouvenirCheckInsExecuteResultData, get_present_num, share_url, share_text, campaign_marquee)
};
using SouvenirCheckInsExecuteRequestData = ApiAnswer<SouvenirCheckInsExecuteResultData>;

struct SouvenirCheckInsGetDetailResultData {
  std::shared_ptr<SouvenirAreaDetail> checkIn = std::make_shared<SouvenirAreaDetail>();
  JSON_FIELDS(SouvenirCheckInsGetDetailResultData, checkIn)
};
using SouvenirCheckInsGetDetailRequestData = ApiAnswer<SouvenirCheckInsGetDetailResultData>;

struct SouvenirCheckInsGetDetailsByGeoAreaTagsResultData {
  // An entry's place pairs it with the area name of the same place in the request.
  PlacedList<std::shared_ptr<SouvenirAreaDetail>> checkIns;
  JSON_FIELDS(SouvenirCheckInsGetDetailsByGeoAreaTagsResultData, checkIns)
};
using SouvenirCheckInsGetDetailsByGeoAreaTagsRequestData = ApiAnswer<SouvenirCheckInsGetDetailsByGeoAreaTagsResultData>;

// A check-in spot of a region.
struct Missions {
  int id = 0;
  bool is_new = false;
  int checkin_time = 0;
  JSON_FIELDS(Missions, id, is_new, checkin_time)
};

// A region with its spots.
struct CheckInAreas {
  int id = 0;
  QString name;
  std::vector<Missions> missions;
  int clear_count = 0;
  JSON_FIELDS(CheckInAreas, id, name, missions, clear_count)
};

struct SouvenirHomeResultData {
  std::vector<CheckInAreas> areas;
  bool is_limited = false;
  bool is_memory = false;
  std::vector<Popups> pop_ups;
  JSON_FIELDS(SouvenirHomeResultData, areas, is_limited, is_memory, pop_ups)
};
using SouvenirHomeRequestData = ApiAnswer<SouvenirHomeResultData>;

// A group of limited-time spots.
struct Groups {
  QString start_date;
  QString end_date;
  QString name;
  QString detail;
  QString img;
  JSON_FIELDS(Groups, start_date, end_date, name, detail, img)
};

struct Areas {
  int id = 0;
  QString name;
  JSON_FIELDS(Areas, id, name)
};

struct SouvenirCheckInLimitedAreaDetailResultData {
  std::vector<std::shared_ptr<SouvenirAreaDetail>> checkIns;
  std::vector<Groups> groups;
  std::vector<Areas> areas;
  JSON_FIELDS(SouvenirCheckInLimitedAreaDetailResultData, checkIns, groups, areas)
};
using SouvenirCheckInLimitedAreaDetailRequestData = ApiAnswer<SouvenirCheckInLimitedAreaDetailResultData>;

struct Souvenirs {
  int souvenir_id = 0;
  QString name;
  QString img;
  bool is_have = false;
  bool is_mine = false;
  int present_num = 0;
  int receive_num = 0;
  QString prefecture_name;
  QString institution_name;
  JSON_FIELDS(Souvenirs, souvenir_id, name, img, is_have, is_mine, present_num, receive_num, prefecture_name,
              institution_name)
};

struct SouvenirsGetDetailResultData {
  Souvenirs souvenir;
  JSON_FIELDS(SouvenirsGetDetailResultData, souvenir)
};
using SouvenirsGetDetailRequestData = ApiAnswer<SouvenirsGetDetailResultData>;

struct SouvenirCheckInLogsData {
  QString date;
  int type = 0;
  QString description;
  QString image;
  int checkin_id = 0;
  int visitor_num = 0;
  int checkin_count = 0;
  QString friend_name;
  JSON_FIELDS(SouvenirCheckInLogsData, date, type, description, image, checkin_id, visitor_num, checkin_count,
              friend_name)
};

struct SouvenirCheckInLogsResultData {
  std::vector<SouvenirCheckInLogsData> logs;
  int total_checkin_count = 0;
  int send_present_count = 0;
  int receive_present_count = 0;
  int page = 0;
  int max = 0;
  JSON_FIELDS(SouvenirCheckInLogsResultData, logs, total_checkin_count, send_present_count, receive_present_count, page,
              max)
};
using SouvenirCheckInLogsRequestData = ApiAnswer<SouvenirCheckInLogsResultData>;

struct SouvenirPresentResultData {
  std::vector<Souvenirs> souvenirs;
  JSON_FIELDS(SouvenirPresentResultData, souvenirs)
};
using SouvenirPresentRequestData = ApiAnswer<SouvenirPresentResultData>;

using SouvenirMission = Missions;

struct SouvenirArea {
  int id = 0;
  QString name;
  std::vector<SouvenirMission> missions;
  bool is_limited = false;
  bool is_Memory = false;
  JSON_FIELDS(SouvenirArea, id, name, missions, is_limited, is_Memory)
};

struct SouvenirAreaRequestData : IRequestDataBase {
  std::vector<SouvenirArea> checkIns;
  JSON_FIELDS_AFTER(IRequestDataBase, SouvenirAreaRequestData, checkIns)
};

}  // namespace korvel::api
