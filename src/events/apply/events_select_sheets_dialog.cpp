#include "events/apply/events_select_sheets_dialog.h"

#include "app/main_scene_model.h"
#include "contracts/start.h"
#include "events/apply/events_confirm_dialog.h"
#include "events/common/date_time_utility.h"

namespace korvel::events {

void EventsSelectSheetsDialogView::ShowGroup(const EventInfo& event, const TicketGroupInfo& group) {
  titleText->SetText(group.Name);
  lotteryImage->setVisible(event.ReserveType == ReserveType::Lot);
  firstComeImage->setVisible(event.ReserveType == ReserveType::FirstCome);
  dateText->SetText(DateTimeUtility::FormatDay(event.Date));
  timeText->SetText(group.Detail);
  venueText->SetText(event.Venue);
}

void EventsSelectSheetsDialogView::SetDropdownTime(const std::vector<TicketInfo>& tickets) {
  QStringList times;
  for (const auto& ticket : tickets)
    times << DateTimeUtility::GetTimeRange(ticket.PlayDate, ticket.EndDate, "M/d HH:mm");
  timeDropdown->SetOptions(times);
  timeDropdown->interactable = !times.isEmpty();
}

void EventsSelectSheetsDialogView::SetDropdownMaxSheets(int count) {
  QStringList numbers;
  for (int number = 0; number <= count; ++number) numbers << ToText(number);
  sheetsDropdown->SetOptions(numbers);
}

void EventsSelectSheetsDialogView::SetQuovLinkExecuted(bool linked) {
  isQuovLink = linked;
  quovLinkButton->interactable = !linked;
  quovLinkButton->label->SetTextKey(linked ? "EventSheetsSelect-QUOVLinkExecuted" : "EventSheetsSelect-QUOVLink");
}

void EventsSelectSheetsDialogView::ResetSelectValue() {
  timeDropdown->SetValue(0);
  sheetsDropdown->SetValue(0);
}

Task<> EventsSelectSheetsDialogPresenter::Init() {
  view->ShowGroup(addendum->Event, addendum->TicketGroup);
  view->SetDropdownTime(addendum->Tickets);
  view->SetDropdownMaxSheets(addendum->Event.MaxSheets);
  ShowChoice();
  view->sheetsDropdown->OnValueChanged.Subscribe(this, [this](int) { ShowChoice(); });
  RegisterClickListener(view->applicationButton, this, &EventsSelectSheetsDialogPresenter::OnClickedApplicationButton);
  RegisterClickListener(view->quovLinkButton, this, &EventsSelectSheetsDialogPresenter::OnClickedQUOVLinkButton);
  co_return;
}

void EventsSelectSheetsDialogPresenter::ShowChoice() {
  const int price = addendum->Event.Price;
  const int sheets = view->sheetsDropdown->Value();
  const bool linked = AppModel().Account->is_quov_linked;
  view->priceText->SetText(price == 0 ? GetText("EventSheetsSelect-SheetsFree") : ToText(TotalPrice(price, sheets)));
  view->SetQuovLinkExecuted(linked);
  view->applicationButton->interactable = linked && sheets > 0 && !addendum->Tickets.empty();
}

Task<> EventsSelectSheetsDialogPresenter::OnClickedApplicationButton() {
  const TicketInfo ticket = addendum->Tickets.at(view->timeDropdown->Value());
  if (std::ranges::count(addendum->UserTicketIds, ticket.TicketId) > 0) {
    ShowAppliedTicketDialog();
  } else {
    co_await DialogManager::ChangeScreen<EventsConfirmApplicationDialogPresenter>(
        {.Event = addendum->Event,
         .TicketGroup = addendum->TicketGroup,
         .Ticket = ticket,
         .Sheets = view->sheetsDropdown->Value(),
         .OnApplication = [offer = addendum](int ticketId) { offer->UserTicketIds.push_back(ticketId); }});
  }
  view->ResetSelectValue();
}

Task<> EventsSelectSheetsDialogPresenter::OnClickedQUOVLinkButton() {
  const auto keepCloseButton = [footer = view->footer] { footer->OnceIgnoreActiveCloseButton(); };
  keepCloseButton();
  if (co_await start::LinkAccount(start::TakeOverOffer::UserData, keepCloseButton)) ShowChoice();
}

}  // namespace korvel::events
