/*
 * Shows one ticket with the member's QR code and serves its buttons for event info, map and
 * copying the id. The ticket and the member id come with the addendum, while the code is requested
 * anew in Init, and nothing is filled in until that answer is accepted. ShowTicket then spreads
 * the ticket over the labels, with the day and the times handled by helpers of their own.
 */
#include "events/tickets/events_win_ticket_dialog.h"

#include "api/api_request_manager.h"
#include "api/records/users.h"
#include "contracts/events.h"
#include "framework/device/log_utility.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/content/qr_code.h"
#include "platform/device/system_services.h"

namespace korvel::events {
namespace {

// Indexed by DayOfWeek(), so the order from Sunday to Saturday must stay; at() throws for a number
// past the end.
constexpr std::array kWeekTable{"EventWinTicket-WeekSunday",   "EventWinTicket-WeekMonday",
                                "EventWinTicket-WeekTuesday",  "EventWinTicket-WeekWednesday",
                                "EventWinTicket-WeekThursday", "EventWinTicket-WeekFriday",
                                "EventWinTicket-WeekSaturday"};

}  // namespace

void EventsWinTicketDialogView::ShowTicket(const EventsWinTicketModel& ticket) {
  eventTitle->SetText(ticket.Name);
  ticketId->SetText(ticket.Id);
  ticketNum->SetText(ToText(ticket.UserTicketNum) + GetText("EventWinTicket-TicketNumUnit"));
  // Without a readable play date the year, date and weekday labels are left untouched.
  if (const auto play = DateTime::Parse(ticket.PlayDate)) ShowDay(*play);
  ShowTimes(ticket);
  options->SetText(ticket.Options());
  venueName->SetText(GetText("EventWinTicket-Venue") + "：" + ticket.VenueName);
  venueAddress->SetText(GetText("EventWinTicket-VenueAddress") + "：" + ticket.VenueDetail);
  note->SetText(ticket.Notice);
}

void EventsWinTicketDialogView::ShowDay(DateTime play) {
  year->SetText(ToText(play.Year()) + GetText("EventWinTicket-Year"));
  date->SetText(play.ToString("M/d"));
  week->SetText("(" + GetText(kWeekTable.at(play.DayOfWeek())) + ")");
}

// The master ticket's entry date decides the form. If it can be parsed, its time and the play time
// go into openTime and startTime; if not, only the user's own entry time is shown, in a label of
// its own. The labels of the other form are not written.
void EventsWinTicketDialogView::ShowTimes(const EventsWinTicketModel& ticket) {
  if (const auto doors = DateTime::Parse(ticket.MasterEnterDate)) {
    openTime->SetText(doors->ToString("HH:mm"));
    startTime->SetText(ReformatDate(ticket.PlayDate, "HH:mm"));
  } else {
    userTicketOpenTime->SetText(ReformatDate(ticket.EnterDate, "HH:mm"));
  }
}

Task<> EventsWinTicketDialogPresenter::Init() {
  const auto answer = co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo));
  view->qrImage->SetImage(MakeQrCode(answer.result.qr));
  view->memberId->SetText(addendum->MemberId);
  view->ShowTicket(addendum->Ticket);
  RegisterClickListener(view->eventInfoButton, this, &EventsWinTicketDialogPresenter::OnClickedEventInfo);
  RegisterClickListener(view->venueMapButton, this, &EventsWinTicketDialogPresenter::OnClickedVenueMap);
  RegisterClickListener(view->copyTicketIdButton, this, &EventsWinTicketDialogPresenter::OnClickedCopyTicketId);
}

void EventsWinTicketDialogPresenter::OnClickedEventInfo() const {
  OpenEventsInfoDialog({.eventId = addendum->Ticket.EventId});
}

Task<> EventsWinTicketDialogPresenter::OnClickedVenueMap() const {
  const QString url = addendum->Ticket.VenueLocationUrl;
  // The line is logged only when the confirmation gives true.
  if (co_await ConfirmOpenOutsideWith(url, GetText("DialogOpenMapURL"))) {
    LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  }
}

void EventsWinTicketDialogPresenter::OnClickedCopyTicketId() const {
  Clipboard::SetText(addendum->Ticket.Id);
  OpenMessageDialog({.content = GetText("EventWinTicket-CopyTicketIdMessage", addendum->Ticket.Id)});
}

}  // namespace korvel::events
