#pragma once

#include "events/common/events_dialog.h"
#include "events/tickets/user_tickets.h"

namespace korvel::events {

// The ticket that the dialog shows, and whose event, map and id its buttons act on.
using EventsWinTicketModel = TicketModel;

struct EventsWinTicketAddendum : IAddendum {
  EventsWinTicketModel Ticket;
  QString MemberId;
};

// The ticket that the user shows at the venue. Its times and options show only while they have a text.
class EventsWinTicketDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, eventTitle)
  TEMPLATE_FIELD(Picture, qrImage)
  TEMPLATE_FIELD(Label, memberId)
  TEMPLATE_FIELD(Label, ticketId)
  TEMPLATE_FIELD(Label, ticketNum)
  TEMPLATE_FIELD(Label, year)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Label, week)
  TEMPLATE_FIELD(Label, openTime)
  TEMPLATE_FIELD(Label, userTicketOpenTime)
  TEMPLATE_FIELD(Label, startTime)
  TEMPLATE_FIELD(Label, options)
  TEMPLATE_FIELD(Label, venueName)
  TEMPLATE_FIELD(Label, venueAddress)
  TEMPLATE_FIELD(Label, note)
  TEMPLATE_FIELD(Button, eventInfoButton)
  TEMPLATE_FIELD(Button, venueMapButton)
  TEMPLATE_FIELD(Button, copyTicketIdButton)

 public:
  void ShowTicket(const EventsWinTicketModel& ticket);

 private:
  void ShowDay(DateTime play);
  void ShowTimes(const EventsWinTicketModel& ticket);
};

class EventsWinTicketDialogPresenter
    : public EventsDialogPresenter<EventsWinTicketDialogView, EventsWinTicketAddendum> {
 public:
  EventsWinTicketDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::AllDialogs) {}

 private:
  Task<> Init() override;
  void OnClickedEventInfo() const;
  Task<> OnClickedVenueMap() const;
  void OnClickedCopyTicketId() const;
};

}  // namespace korvel::events
