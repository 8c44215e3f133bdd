#pragma once

#include "events/common/events_dialog.h"
#include "events/common/paged_rows.h"
#include "events/tickets/user_tickets.h"
#include "framework/scroll/scroll_triggers.h"

namespace korvel::events {

// An event as its row shows it: the record of the events answer.
using EventModel = EventsTopRequestData::Events;

// The user's next tickets and their counts, and the events listed so far.
struct EventsTopModel {
  static constexpr int kMostTicketRows = 3;

  // The tickets and counts of the first page.
  void SetTickets(const EventsTopRequestData& answer);
  // Those of a later answer; its tickets are not shown.
  void SetCounts(const EventsTopRequestData& answer);
  bool ShowAllTicketView() const { return winTicketNum > kMostTicketRows || usedTicketNum > 0; }

  // Only those that get a row.
  std::vector<TicketModel> userTickets;
  PagedRows<EventModel> events;
  int winTicketNum = 0;
  int usedTicketNum = 0;
  int ApplicationTicketNum = 0;
};

class EventsTopEventItemView : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, overviewText)
  TEMPLATE_FIELD(Picture, eventImage)
  VIEW_STATE(bool, isTimeOver, false)

 public:
  using DefaultButton::DefaultButton;
};

// Shows an event in its row, and opens it. The row keeps no other state.
struct EventsTopEventItemPresenter {
  static void Initialized(const Ref<EventsTopEventItemView>& view, const EventModel& event);
};

class EventsTopDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScrollView, scrollRect)
  TEMPLATE_FIELD(ScrollRectPullActionController, pullActionController)
  TEMPLATE_FIELD(QQuickItem, ticketContents)
  TEMPLATE_FIELD(QQuickItem, eventContents)
  TEMPLATE_FIELD(QQuickItem, noTicketObject)
  TEMPLATE_FIELD(QQuickItem, noEventObject)
  TEMPLATE_FIELD(Button, showAllButton)
  TEMPLATE_FIELD(Button, historyButton)
  TEMPLATE_FIELD(QQuickItem, applicationBadge)
  TEMPLATE_FIELD(Label, applicationBadgeText)
  TEMPLATE_ROW(EventsTopEventItemView, eventTemplate)

 public:
  void SetApplicationTicketBadge(int count);
};

// The entrance: the user's next tickets, and the events that take applications.
class EventsTopDialogPresenter : public EventsDialogPresenter<EventsTopDialogView> {
 public:
  EventsTopDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::AllDialogs) {}

 private:
  Task<> Init() override;
  void ShowTickets();
  // Appends the next page of events.
  Task<EventsTopRequestData> RefreshScrollView();
  // On a return from a dialog above. The rows stay as they are.
  Task<> Refresh();

  EventsTopModel model_;
};

}  // namespace korvel::events
