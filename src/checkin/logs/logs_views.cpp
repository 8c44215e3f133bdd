#include "checkin/logs/logs_views.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"
#include "platform/ui/markup_color.h"

namespace korvel::checkin {

using enum LogRow::ITEM_TYPE;
using enum LogRow::LOG_TYPE;

void SouvenirCheckInLogDateHeader::Show(DateTime date) {
  dateText = date.ToString(GetText("SouvenirLogs-HeaderItem-DateFormat"));
  const QString picture = weekTextureTable.value(date.DayOfWeek());
  weekImage->SetSource(picture);
  weekImage->setVisible(!picture.isEmpty());
}

void SouvenirCheckInLogItem::OnCreated() {
  RegisterClickListener(button, [this] { OnClickedButtonEvent(checkInId_); });
}

void SouvenirCheckInLogItem::Show(const LogRow& log) {
  checkInId_ = log.CheckInId;
  timeText = log.LogTime.ToString("HH:mm");
  ShowServerPicture(badge, log.Image);
  spotName = log.Description;
  isCheckIn = log.Type == CHECK_IN;
  isReceived = log.Type == RECEIVED;
  isSent = log.Type == SEND_PRESENT;
  std::tie(messageText, infoText) = Texts(log);
}

std::pair<QString, QString> SouvenirCheckInLogItem::Texts(const LogRow& log) const {
  const auto naming = [&](const char* key) {
    return GetText(key, EscapeMarkup(log.UserName), HexRgba(userNameTextColor));
  };
  const QColor visitorColor =
      CheckSpecialNumber(log.VisitorNum) ? specialVisitorNumTextColor : normalVisitorNumTextColor;
  switch (log.Type) {
    case SEND_PRESENT:
      return {GetText("SouvenirLogs-LogItem-Present-MessageLabel"), naming("SouvenirLogs-LogItem-Present-InfoFormat")};
    case RECEIVED:
      return {GetText("SouvenirLogs-LogItem-Received-MessageLabel"),
              naming("SouvenirLogs-LogItem-Received-InfoFormat")};
    case CHECK_IN:
      return {GetText("SouvenirLogs-LogItem-CheckIn-CountFormat", log.CheckInCount),
              GetText("SouvenirLogs-LogItem-CheckIn-VisitorNumFormat", log.VisitorNum, HexRgba(visitorColor))};
    default:
      return {};
  }
}

void SouvenirCheckInLogItemSet::Show(const LogRow& row) {
  header->setVisible(row.ItemType == HEADER);
  item->setVisible(row.ItemType == LOG);
  if (row.ItemType == HEADER) {
    header->Show(row.Date);
  } else {
    item->Show(row);
  }
}

void SouvenirCheckInLogScrollRect::OnCreated() {
  VirtualList::OnCreated();
  EachFrame([this] {
    if (scrollRect->VerticalNormalizedPosition() <= scrollThresholdValue) OnReachedThresholdEvent.Raise();
  });
}

void SouvenirCheckInLogScrollRect::SetModel(const std::shared_ptr<const SouvenirCheckInLogsModel>& model) {
  const auto fill = [this, model](int index) -> Ref<Item> {
    const auto cell = Cell(itemBase);
    cell->Show(model->itemList.at(index));
    cell->item->OnClickedButtonEvent = [this](int checkInId) { OnClickedLogItemEvent.Raise(checkInId); };
    return cell;
  };
  SetSource({.count = [model] { return static_cast<int>(model->itemList.size()); },
             .size = [this, model](
                         int index) { return model->itemList.at(index).ItemType == HEADER ? headerHeight : logHeight; },
             .view = fill});
  Reload();
}

void SouvenirCheckInLogsDialogView::SetUpView(const SouvenirCheckInLogsModel& model) {
  checkInCount = CappedCount(model.totalCheckInCount);
  presentCount = CappedCount(model.sendPresentCount);
  receivedCount = CappedCount(model.receivePresentCount);
  listIsEmpty->setVisible(model.itemList.empty());
  list->Extend();
}

}  // namespace korvel::checkin
