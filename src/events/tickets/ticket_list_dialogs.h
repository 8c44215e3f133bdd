#pragma once

#include "events/common/events_dialog.h"
#include "events/common/paged_rows.h"
#include "events/tickets/user_tickets.h"
#include "framework/scroll/scroll_triggers.h"

// The lists of the user's owned and used tickets.
namespace korvel::events {

class EventsTicketListView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, myTicketContents)
  // The row of one ticket: the used list gives its rows the used look.
  TEMPLATE_ROW(EventsTopUserTicketItemView, ticketView)
  TEMPLATE_FIELD(ScrollRectPullActionController, pullActionController)
};

// The user's tickets of one kind as far as they have been loaded. The owned and the used list are alike.
using TicketListModel = PagedRows<TicketModel>;
using EventsPossessionTicketModel = TicketListModel;
using EventsUsedTicketModel = TicketListModel;

// Fills a list with one kind of tickets: a page at first, and another at each pull.
class TicketListPages : public Pinned {
 public:
  TicketListPages(const Ref<EventsTicketListView>& view, EventsTicketAllFormData::List type)
      : view_(view), type_(type) {}

  // Gives the first page's answer. The view keeps this object from then on.
  Task<EventsTicketAllRequestData> Start();
  const TicketListModel& Model() const { return model_; }

 private:
  Task<EventsTicketAllRequestData> RefreshScrollView();

  Ref<EventsTicketListView> view_;
  EventsTicketAllFormData::List type_;
  TicketListModel model_;
};

class EventsPossessionTicketDialogView : public EventsTicketListView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, noTicketText)
  TEMPLATE_FIELD(Button, usedTicketButton)
};

class EventsPossessionTicketDialogPresenter : public EventsDialogPresenter<EventsPossessionTicketDialogView> {
 public:
  EventsPossessionTicketDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
};

class EventsUsedTicketDialogView : public EventsTicketListView {
  Q_OBJECT
  QML_ELEMENT
};

class EventsUsedTicketDialogPresenter : public EventsDialogPresenter<EventsUsedTicketDialogView> {
 public:
  EventsUsedTicketDialogPresenter() : EventsDialogPresenter(Exit::ThisDialog, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
};

}  // namespace korvel::events
