#pragma once

#include "events/apply/event_info.h"
#include "events/common/events_dialog.h"
#include "platform/ui/toggle.h"

namespace korvel::events {

struct EventsConfirmApplicationAddendum : IAddendum {
  EventInfo Event;
  TicketGroupInfo TicketGroup;
  TicketInfo Ticket;
  int Sheets = 0;
  // Hears the ticket's id once the server has accepted the application.
  std::function<void(int)> OnApplication;
};

// The application as the dialog opened with it. Only `IsApplied` changes afterwards.
struct EventsConfirmApplicationModel {
  static EventsConfirmApplicationModel CreateModel(const EventsConfirmApplicationAddendum& addendum) {
    return {.Application = addendum};
  }

  EventsConfirmApplicationAddendum Application;
  // The server has taken it, so a second tap is refused here.
  bool IsApplied = false;
};

// Tells the user that they have applied for this ticket before.
void ShowAppliedTicketDialog();

class EventsConfirmApplicationDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, ticketNameText)
  TEMPLATE_FIELD(Label, dateYearText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, dateWeekText)
  TEMPLATE_FIELD(Label, timeValueText)
  TEMPLATE_FIELD(Label, venueText)
  TEMPLATE_FIELD(Label, reserveMessageText)
  TEMPLATE_FIELD(Label, receptionValueText)
  TEMPLATE_FIELD(Label, priceValueText)
  TEMPLATE_FIELD(Label, sheetsValueText)
  TEMPLATE_FIELD(Label, subtotalValueText)
  TEMPLATE_FIELD(Label, totalValueText)
  TEMPLATE_FIELD(Label, noteValueText)
  TEMPLATE_FIELD(Label, fixedDateValueText)
  TEMPLATE_FIELD(Label, termsValueText)
  TEMPLATE_FIELD(Toggle, agreeToggle)
  TEMPLATE_FIELD(Button, applicationButton)
  TEMPLATE_FIELD(Button, cancelButton)

 public:
  void Initialized() override;
  void Show(const EventsConfirmApplicationAddendum& application);

 private:
  void ShowTime(const TicketInfo& ticket);
  void ShowPrice(int price, int sheets);
};

// The last look at an application, which it then sends.
class EventsConfirmApplicationDialogPresenter
    : public EventsDialogPresenter<EventsConfirmApplicationDialogView, EventsConfirmApplicationAddendum> {
 public:
  EventsConfirmApplicationDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
  Task<> ExecuteApplication();
  void OpenSuccessDialog() const;

  EventsConfirmApplicationModel model_;
};

}  // namespace korvel::events
