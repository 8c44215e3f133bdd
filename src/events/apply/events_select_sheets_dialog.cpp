/*
 * Lets the user pick a performance and a number of tickets, and opens the confirm dialog with that
 * choice. The two dropdowns write their indexes into the model, and `ShowChoice` brings price,
 * link button and apply button in line with it. Applying needs a linked account, at least one
 * sheet and at least one performance. Tickets applied for come back through a callback, so the
 * model knows them while this dialog stays open.
 */
#include "events/apply/events_select_sheets_dialog.h"

#include "app/main_scene_model.h"
#include "contracts/start.h"
#include "events/apply/events_confirm_dialog.h"
#include "events/common/date_time_utility.h"

namespace korvel::events {

void EventsSelectSheetsDialogView::ShowGroup(const EventInfo& event, const TicketGroupInfo& group) {
  titleText->SetText(group.Name);
  // A reserve type that is neither of the two hides both marks.
  lotteryImage->setVisible(event.ReserveType == ReserveType::Lot);
  firstComeImage->setVisible(event.ReserveType == ReserveType::FirstCome);
  dateText->SetText(DateTimeUtility::FormatDay(event.Date));
  timeText->SetText(group.Detail);
  venueText->SetText(event.Venue);
}

void EventsSelectSheetsDialogView::SetDropdownTime(const std::vector<TicketInfo>& tickets) {
  QStringList times;
  // One option for each ticket, in the same order, because the chosen index is used directly in
  // `Offer.Tickets`. A ticket with an unreadable date still adds an empty option, which keeps the
  // indexes aligned.
  for (const auto& ticket : tickets)
    times << DateTimeUtility::GetTimeRange(ticket.PlayDate, ticket.EndDate, "M/d HH:mm");
  timeDropdown->SetOptions(times);
  timeDropdown->interactable = !times.isEmpty();
}

void EventsSelectSheetsDialogView::SetDropdownMaxSheets(int count) {
  QStringList numbers;
  // Starts at 0 so that an option's index is also its number: a count of 4 gives the five options
  // 0 to 4.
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
  model_ = EventsSelectSheetsModel::CreateModel(*addendum, AppModel().LoggedInAccount().is_quov_linked);
  const auto& offer = model_.Offer;
  view->ShowGroup(offer.Event, offer.TicketGroup);
  view->SetDropdownTime(offer.Tickets);
  view->SetDropdownMaxSheets(offer.Event.MaxSheets);
  // Nothing is chosen yet, so the apply button starts disabled.
  ShowChoice();
  // The price and `CanApply` do not depend on which performance is chosen, so no refresh is
  // needed.
  view->timeDropdown->OnValueChanged.Subscribe(this, [this](int index) { model_.TicketIndex = index; });
  view->sheetsDropdown->OnValueChanged.Subscribe(this, [this](int sheets) {
    model_.SheetsIndex = sheets;
    ShowChoice();
  });
  RegisterClickListener(view->applicationButton, this, &EventsSelectSheetsDialogPresenter::OnClickedApplicationButton);
  RegisterClickListener(view->quovLinkButton, this, &EventsSelectSheetsDialogPresenter::OnClickedQUOVLinkButton);
  co_return;
}

void EventsSelectSheetsDialogPresenter::ShowChoice() {
  // Tests the price of one ticket, not the total, which is also 0 while no sheets are chosen.
  const bool free = model_.Offer.Event.Price == 0;
  view->priceText->SetText(free ? GetText("EventSheetsSelect-SheetsFree") : ToText(model_.TotalPrice()));
  view->SetQuovLinkExecuted(model_.IsQuovLink);
  view->applicationButton->interactable = model_.CanApply();
}

Task<> EventsSelectSheetsDialogPresenter::OnClickedApplicationButton() {
  // `ChosenTicket` throws on an empty list; `CanApply` keeps the button disabled in that case.
  const TicketInfo ticket = model_.ChosenTicket();
  if (model_.HasApplied(ticket.TicketId)) {
    ShowAppliedTicketDialog();
  } else {
    co_await DialogManager::ChangeScreen<EventsConfirmApplicationDialogPresenter>(
        {.Event = model_.Offer.Event,
         .TicketGroup = model_.Offer.TicketGroup,
         .Ticket = ticket,
         .Sheets = model_.SheetsIndex,
         .OnApplication = [self = Shared(this)](int ticketId) { self->model_.AddUserTicket(ticketId); }});
  }
  // Reached on both paths, so the next choice starts from the first performance and no sheets.
  view->ResetSelectValue();
}

Task<> EventsSelectSheetsDialogPresenter::OnClickedQUOVLinkButton() {
  // Needed twice: now, before the login, and again through `beforeOffer`, just before the
  // take-over is offered.
  const auto keepCloseButton = [footer = view->footer] { footer->OnceIgnoreActiveCloseButton(); };
  keepCloseButton();
  if (!co_await start::LinkAccount(start::TakeOverOffer::UserData, keepCloseButton)) co_return;
  // `LinkAccount` sets the flag on the account, so the model's copy has to be read again before
  // the refresh.
  model_.IsQuovLink = AppModel().LoggedInAccount().is_quov_linked;
  ShowChoice();
}

}  // namespace korvel::events
