#pragma once

#include "events/apply/event_info.h"
#include "events/common/events_dialog.h"
#include "platform/ui/dropdown.h"

namespace korvel::events {

struct EventsSelectSheetsAddendum : IAddendum {
  EventInfo Event;
  TicketGroupInfo TicketGroup;
  std::vector<TicketInfo> Tickets;
  // The tickets that the user holds or has applied for.
  std::vector<int> UserTicketIds;
};

// The offer, and what the user has chosen from it so far.
struct EventsSelectSheetsModel {
  static EventsSelectSheetsModel CreateModel(const EventsSelectSheetsAddendum& offer, bool isQuovLink) {
    return {.IsQuovLink = isQuovLink, .Offer = offer};
  }

  qint64 TotalPrice() const { return events::TotalPrice(Offer.Event.Price, SheetsIndex); }
  bool CanApply() const { return IsQuovLink && SheetsIndex > 0 && !Offer.Tickets.empty(); }
  const TicketInfo& ChosenTicket() const { return Offer.Tickets.at(TicketIndex); }
  bool HasApplied(int ticketId) const { return std::ranges::count(Offer.UserTicketIds, ticketId) > 0; }
  void AddUserTicket(int ticketId) { Offer.UserTicketIds.push_back(ticketId); }

  bool IsQuovLink = false;
  EventsSelectSheetsAddendum Offer;
  // Of the chosen performance in `Offer.Tickets`.
  int TicketIndex = 0;
  // The number of tickets; 0 while none is chosen.
  int SheetsIndex = 0;
};

class EventsSelectSheetsDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(QQuickItem, lotteryImage)
  TEMPLATE_FIELD(QQuickItem, firstComeImage)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, timeText)
  TEMPLATE_FIELD(Label, venueText)
  TEMPLATE_FIELD(Label, priceText)
  TEMPLATE_FIELD(Dropdown, timeDropdown)
  // Its value is the number of tickets.
  TEMPLATE_FIELD(Dropdown, sheetsDropdown)
  TEMPLATE_FIELD(Button, applicationButton)
  TEMPLATE_FIELD(LabelButton, quovLinkButton)
  VIEW_STATE(bool, isQuovLink, false)

 public:
  void ShowGroup(const EventInfo& event, const TicketGroupInfo& group);
  void SetDropdownTime(const std::vector<TicketInfo>& tickets);
  void SetDropdownMaxSheets(int count);
  void SetQuovLinkExecuted(bool linked);
  void ResetSelectValue();
};

// Chooses a performance and a number of tickets. Only a user whose account is linked can go on.
class EventsSelectSheetsDialogPresenter
    : public EventsDialogPresenter<EventsSelectSheetsDialogView, EventsSelectSheetsAddendum> {
 public:
  EventsSelectSheetsDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
  // Brings the price, the link and the apply button up to date.
  void ShowChoice();
  Task<> OnClickedApplicationButton();
  Task<> OnClickedQUOVLinkButton();

  EventsSelectSheetsModel model_;
};

}  // namespace korvel::events
