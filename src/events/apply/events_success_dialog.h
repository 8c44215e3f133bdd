#pragma once

#include "events/common/events_dialog.h"
#include "framework/dialogs/common_dialogs.h"

namespace korvel::events {

struct EventsConfirmApplicationSuccessAddendum : IAddendum {
  int eventID = 0;
  bool lottery = false;
  QString lotteryAnnounceDate;
  QString receptionPeriodText;
  QString ticketName;
  QString eventLocation;
  // When the show starts.
  QString ticket;
  // Fetched when it is empty.
  QString ticketNumber;
  int price = 0;
  int numberOfTickets = 0;
  // The master ticket's id.
  int ticketId = 0;
  bool showCancelButton = true;
};

// The sum with the text table's sales tax. Empty, and an error in the log, when that is no number.
QString TaxedTotal(int price, int numberOfTickets);

class EventsConfirmApplicationSuccessDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, headerText)
  TEMPLATE_FIELD(QQuickItem, lotteryContainer)
  TEMPLATE_FIELD(Label, lotteryAnnounceDate)
  TEMPLATE_FIELD(Label, receptionText)
  TEMPLATE_FIELD(Label, receptionPeriodText)
  TEMPLATE_FIELD(Label, ticketNameText)
  TEMPLATE_FIELD(Label, eventLocationText)
  TEMPLATE_FIELD(Label, ticketText)
  TEMPLATE_FIELD(Label, ticketNumberText)
  TEMPLATE_FIELD(Label, ticketPriceText)
  TEMPLATE_FIELD(Label, numberOfTicketsText)
  TEMPLATE_FIELD(Label, ticketTotalText)
  TEMPLATE_FIELD(Button, cancelButton)

 public:
  void SetupView(const EventsConfirmApplicationSuccessAddendum& application);

 private:
  void SetupHeader(bool lottery, const QString& announceDate);
  void SetPrice(int price, int numberOfTickets);
};

// An application that the server has accepted, and the way to withdraw it.
class EventsConfirmApplicationSuccessDialogPresenter
    : public EventsDialogPresenter<EventsConfirmApplicationSuccessDialogView, EventsConfirmApplicationSuccessAddendum> {
 public:
  EventsConfirmApplicationSuccessDialogPresenter() : EventsDialogPresenter(Exit::ToEventsTop, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
  Task<> CancelTicket();
  // The question stays open when the request fails, so that the user can answer again.
  Task<> SendCancellation(Ref<CommonSelectDialogView> question);
};

}  // namespace korvel::events
