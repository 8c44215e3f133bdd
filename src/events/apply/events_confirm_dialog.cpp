/*
 * Shows an application one last time and sends it once the user has agreed. The presenter copies
 * its addendum into the model, the view fills its labels from that copy, and a tap on the apply
 * button sends the ticket's id and the number of sheets. An accepted application is marked in the
 * model, reported through the `OnApplication` callback and handed on to the success dialog, after
 * which this dialog closes.
 */
#include "events/apply/events_confirm_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/events.h"
#include "api/records/events.h"
#include "events/apply/events_success_dialog.h"
#include "events/common/date_time_utility.h"
#include "framework/shared/refusal.h"
#include "platform/device/wall_clock.h"

namespace korvel::events {
namespace {

// One text for both ways of finding out: the app's own record, or an `ALREADY_APPLIED` answer from
// the server.
constexpr auto kAppliedKey = "EventSheetsSelect-AppliedTicketMessage";

QString ReceptionPeriod(const TicketGroupInfo& group) {
  return DateTimeUtility::FormatReceptionPeriod(group.StartDate, group.EndDate);
}

}  // namespace

void ShowAppliedTicketDialog() { OpenMessageDialog({.content = GetText(kAppliedKey)}); }

void EventsConfirmApplicationDialogView::Initialized() {
  // The subscription below hears later changes, so the toggle's starting state has to be copied
  // here.
  applicationButton->interactable = agreeToggle->IsOn();
  agreeToggle->OnValueChanged.Subscribe(this, [this](bool isOn) { applicationButton->interactable = isOn; });
  CloseOnClick(cancelButton);
}

void EventsConfirmApplicationDialogView::Show(const EventsConfirmApplicationAddendum& application) {
  const EventInfo& event = application.Event;
  ticketNameText->SetText(application.Ticket.TicketName);
  ShowTime(application.Ticket);
  venueText->SetText(event.Venue);
  reserveMessageText->SetText(ReceptionName(event.ReserveType));
  // `FormatReceptionPeriod` ends in a line break, which would add an empty line to the label.
  receptionValueText->SetText(ReceptionPeriod(application.TicketGroup).trimmed());
  ShowPrice(event.Price, application.Sheets);
  noteValueText->SetText(event.Notice);
  termsValueText->SetText(event.Terms);
  // The day on which the dialog was opened, not a date of the event.
  const DateTime today = WallClock::Today();
  fixedDateValueText->SetText(
      GetText("EventsConfirmApplication-FixedDateFormat", today.Year(), today.Month(), today.Day()));
}

void EventsConfirmApplicationDialogView::ShowTime(const TicketInfo& ticket) {
  const auto play = DateTime::Parse(ticket.PlayDate);
  // Without a play date no time label is touched. The year, day and week day need this date alone;
  // the time line needs the doors' time as well, as with a play time of 18:00 and doors at 17:30.
  if (!play) return;
  dateYearText->SetText(ToText(play->Year()) + GetText("EventWinTicket-Year"));
  dateText->SetText(play->ToString("M/d"));
  dateWeekText->SetText("(" + DateTimeUtility::JapanesWeekDayName(*play) + ")");
  if (const auto doors = DateTime::Parse(ticket.EnterDate)) {
    timeValueText->SetText(Format("{0} ({1}{2})", play->ToString("HH:mm"), doors->ToString("HH:mm"),
                                  GetText("EventsConfirmApplication-Open")));
  }
}

void EventsConfirmApplicationDialogView::ShowPrice(int price, int sheets) {
  priceValueText->SetText(price == 0 ? GetText("EventsConfirmApplication-FreeTicket") : ToText(price));
  sheetsValueText->SetText(ToText(sheets) + GetText("EventsConfirmApplication-SheetsUnit"));
  // No tax is added here, so subtotal and total are the same text: 2 sheets at 3000 give 6000 in
  // both. A free ticket shows its own text as the price, but 0 with the unit in the sums.
  subtotalValueText->SetText(Money(TotalPrice(price, sheets)));
  totalValueText->SetText(subtotalValueText->Text());
}

Task<> EventsConfirmApplicationDialogPresenter::Init() {
  model_ = EventsConfirmApplicationModel::CreateModel(*addendum);
  view->Show(model_.Application);
  RegisterClickListener(view->applicationButton, this, &EventsConfirmApplicationDialogPresenter::ExecuteApplication);
  co_return;
}

Task<> EventsConfirmApplicationDialogPresenter::ExecuteApplication() {
  if (model_.IsApplied) co_return ShowAppliedTicketDialog();
  const auto& application = model_.Application;
  const int ticketId = application.Ticket.TicketId;
  const auto answer = co_await Api().Request<TicketExecuteRequestData>(
      ApiPaths::EventsExecute, EventsExecuteFormData{.Id = ticketId, .Num = application.Sheets});

  // The application period has ended: the user gets a message, the model stays unmarked,
  // `OnApplication` is not called, and the dialog closes below.
  if (answer.result_status == ApiResultStatus::EVENT_TIME_OVER) {
    ShowMessage({}, GetText("EventsCommon-Api-EventsTimeOver"));
  } else {
    // Must come before the lines below, which record the application as accepted.
    RequireAccepted(answer.result_status, {{ApiResultStatus::ALREADY_APPLIED, kAppliedKey}});
    model_.IsApplied = true;
    // The callback is optional, and calling an empty `std::function` throws. The sheets dialog
    // uses it to remember the ticket, so that it can turn down a second application itself.
    if (application.OnApplication) application.OnApplication(ticketId);
    OpenSuccessDialog();
  }
  view->Close();
}

// `ticketNumber` is left empty on purpose of the fetch: the success dialog then asks the server
// for it by `eventID` and `ticketId`.
void EventsConfirmApplicationDialogPresenter::OpenSuccessDialog() const {
  const auto& application = model_.Application;
  const EventInfo& event = application.Event;
  DialogManager::ChangeScreen<EventsConfirmApplicationSuccessDialogPresenter>(
      {.eventID = event.EventId,
       .lottery = event.ReserveType == ReserveType::Lot,
       .lotteryAnnounceDate = event.LotteryAnnounceDate,
       .receptionPeriodText = ReceptionPeriod(application.TicketGroup),
       .ticketName = application.Ticket.TicketName,
       .eventLocation = event.Venue,
       .ticket = application.Ticket.PlayDate,
       .price = event.Price,
       .numberOfTickets = application.Sheets,
       .ticketId = application.Ticket.TicketId});
}

}  // namespace korvel::events
