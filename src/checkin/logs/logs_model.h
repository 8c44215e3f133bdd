#pragma once

#include <set>

#include "api/records/check_ins.h"
#include "platform/text/date_time.h"

namespace korvel::checkin {

// A log entry, or the heading of a day, which has only its `Date`.
struct SouvenirCheckInLogsItemDataModel {
  enum class ITEM_TYPE { HEADER, LOG };
  enum class LOG_TYPE { UNKNOWN, SEND_PRESENT, RECEIVED, CHECK_IN };

  // A date that cannot be read gives the earliest moment.
  static SouvenirCheckInLogsItemDataModel MakeModel(const SouvenirCheckInLogsData& log);

  ITEM_TYPE ItemType = ITEM_TYPE::HEADER;
  int CheckInId = 0;
  DateTime Date;
  DateTime LogTime;
  LOG_TYPE Type = LOG_TYPE::UNKNOWN;
  QString Description;
  QString Image;
  QString UserName;
  int VisitorNum = 0;
  int CheckInCount = 0;
};
using LogRow = SouvenirCheckInLogsItemDataModel;

struct SouvenirCheckInLogsModel {
  // Takes the totals, and appends the page unless it is held already. A day gets one heading, before its first entry.
  void SetModelData(const SouvenirCheckInLogsResultData& result);
  // The highest page held, whatever number the server gives its first page; 0 while none is held.
  int CurrentPage() const { return fetchedPages.empty() ? 0 : *fetchedPages.rbegin(); }
  // As many pages are held as the server counts, so also when it counts none.
  bool IsReachedLastPage() const { return std::ssize(fetchedPages) >= maxPage; }

  std::vector<LogRow> itemList;
  std::set<int> fetchedPages;
  // The page count of the last page merged.
  int maxPage = 0;
  int totalCheckInCount = 0;
  int sendPresentCount = 0;
  int receivePresentCount = 0;
};

// "1,234"; at most "99,999,999+".
QString CappedCount(int count);
// From 100 on: one digit repeated, or one digit and then zeros.
bool CheckSpecialNumber(int visitorNum);

}  // namespace korvel::checkin
