/*
 * Shows an application that the server has accepted, with its ticket number and taxed total, and
 * lets the user withdraw it. The presenter fetches the ticket number first if the addendum has
 * none, then fills the view once. Withdrawing goes through a question; a yes sends the
 * cancellation, and success leads back to the events top.
 */
#include "events/apply/events_success_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/events.h"
#include "api/records/events.h"
#include "events/apply/event_info.h"
#include "framework/shared/refusal.h"

namespace korvel::events {
namespace {

// Empty when it cannot be had: the application stands all the same.
Task<QString> FetchTicketId(int eventID, int ticketID) {
  // `Attempt` turns a failed request into an empty answer, so a missing number does not keep the
  // dialog from opening.
  const auto answer =
      co_await Attempt(Api().Request<EventsInfoRequestData>(ApiPaths::EventsDetail, EventsInfoFormData{.Id = eventID}));
  if (!answer) co_return QString();
  // Searches the user's tickets by the master ticket's id, but returns the user's own `ticket_id`.
  const auto* held = FindRecord(answer->result.user_tickets, &UserTicketRecord::master_ticket_id, ticketID);
  co_return held ? held->ticket_id : QString();
}

}  // namespace

QString TaxedTotal(int price, int numberOfTickets) {
  const QString text = GetText("EventApplicationSalesTaxMultiplier");
  if (const auto multiplier = ParseDouble(text)) {
    // With a multiplier of 1.1, 2 tickets at 3000 give 6000 and then 6600. The float product
    // rounds to exactly 6600, where double would land just above it. Floats hold whole numbers
    // exactly only up to 16777216, so larger sums can be rounded.
    return Money(static_cast<float>(*multiplier) * static_cast<float>(TotalPrice(price, numberOfTickets)));
  }
  qCritical("The sales tax multiplier is no number: %s", qUtf8Printable(text));
  return {};
}

void EventsConfirmApplicationSuccessDialogView::SetupView(const EventsConfirmApplicationSuccessAddendum& application) {
  SetupHeader(application.lottery, application.lotteryAnnounceDate);
  receptionPeriodText->SetText(application.receptionPeriodText.trimmed());
  ticketNameText->SetText(application.ticketName);
  eventLocationText->SetText(application.eventLocation);
  // An ideographic space separates the date from the time.
  ticketText->SetText(ReformatDate(application.ticket, "yyyy/M/d\u3000HH:mm"));
  ticketNumberText->SetText(application.ticketNumber);
  SetPrice(application.price, application.numberOfTickets);
  cancelButton->setVisible(application.showCancelButton);
}

void EventsConfirmApplicationSuccessDialogView::SetupHeader(bool lottery, const QString& announceDate) {
  headerText->SetTextKey(lottery ? "EventApplicationHeaderLottery" : "EventApplicationHeaderNormal");
  // Turns the flag back into a reserve type, so that the wording matches the confirm dialog's.
  receptionText->SetText(ReceptionName(lottery ? ReserveType::Lot : ReserveType::FirstCome));
  lotteryContainer->setVisible(lottery);
  lotteryAnnounceDate->SetText(announceDate);
}

void EventsConfirmApplicationSuccessDialogView::SetPrice(int price, int numberOfTickets) {
  ticketPriceText->SetText(price == 0 ? GetText("EventApplicationBodyFree") : Money(price));
  numberOfTicketsText->SetText(ToText(numberOfTickets) + GetText("EventApplicationTicketCounter"));
  ticketTotalText->SetText(TaxedTotal(price, numberOfTickets));
}

Task<> EventsConfirmApplicationSuccessDialogPresenter::Init() {
  // Has to finish before `SetupView`, which writes the number just once. If the fetch finds
  // nothing, the number stays blank.
  if (addendum->ticketNumber.isEmpty()) {
    addendum->ticketNumber = co_await FetchTicketId(addendum->eventID, addendum->ticketId);
  }
  view->SetupView(*addendum);
  RegisterClickListener(view->cancelButton, this, &EventsConfirmApplicationSuccessDialogPresenter::CancelTicket);
}

Task<> EventsConfirmApplicationSuccessDialogPresenter::CancelTicket() {
  const auto question = co_await DialogManager::Load<CommonSelectDialogView>();
  question->SetContent(GetText("EventsConfirmApplication-CancelDialog"));
  question->SetButtonsGroupMoreHighlightColors();
  question->yesDestroys = true;
  question->SetNoTitle();
  // Nothing is sent before the yes. The question is passed along because `SendCancellation` closes
  // it.
  question->OnClickYesButtonEvent.Subscribe(this, [this, question] { SendCancellation(question); });
}

Task<> EventsConfirmApplicationSuccessDialogPresenter::SendCancellation(Ref<CommonSelectDialogView> question) {
  const auto answer = co_await Api().Request<EventsCancelApplicationRequestData>(
      ApiPaths::EventsCancel, EventsCancelApplicationFormData{.Id = addendum->ticketId});
  // Closes as soon as an answer has arrived, so a refusal closes the question too, while this
  // dialog stays open.
  question->Close();
  RequireAccepted(answer.result_status);
  // Awaited, so that the message comes before the return to the events top.
  co_await ShowMessage({}, GetText("EventsConfirmApplication-CanceledDialog"));
  ReturnToEventsTop();
}

}  // namespace korvel::events
