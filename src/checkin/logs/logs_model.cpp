#include "checkin/logs/logs_model.h"

#include "platform/text/format.h"

namespace korvel::checkin {

LogRow LogRow::MakeModel(const SouvenirCheckInLogsData& log) {
  const DateTime time = DateTime::ParseExact(log.date, "yyyy/MM/dd HH:mm").value_or(DateTime());
  const auto type = static_cast<LOG_TYPE>(log.type);
  return {.ItemType = ITEM_TYPE::LOG,
          .CheckInId = log.checkin_id,
          .Date = time.Date(),
          .LogTime = time,
          .Type = type >= LOG_TYPE::SEND_PRESENT && type <= LOG_TYPE::CHECK_IN ? type : LOG_TYPE::UNKNOWN,
          .Description = log.description,
          .Image = log.image,
          .UserName = log.friend_name,
          .VisitorNum = log.visitor_num,
          .CheckInCount = log.checkin_count};
}

void SouvenirCheckInLogsModel::SetModelData(const SouvenirCheckInLogsResultData& result) {
  totalCheckInCount = result.total_checkin_count;
  sendPresentCount = result.send_present_count;
  receivePresentCount = result.receive_present_count;
  if (!fetchedPages.insert(result.page).second) return;

  for (const SouvenirCheckInLogsData& log : result.logs) {
    LogRow row = LogRow::MakeModel(log);
    if (std::ranges::count(itemList, row.Date, &LogRow::Date) == 0) itemList.push_back({.Date = row.Date});
    itemList.push_back(std::move(row));
  }
  maxPage = result.max;
}

QString CappedCount(int count) {
  constexpr int kMost = 99'999'999;
  return count > kMost ? Grouped(kMost) + "+" : Grouped(count);
}

bool CheckSpecialNumber(int visitorNum) {
  static const QRegularExpression kRound(R"(^(\d)(\1+|0+)$)");
  return visitorNum >= 100 && kRound.match(ToText(visitorNum)).hasMatch();
}

}  // namespace korvel::checkin
