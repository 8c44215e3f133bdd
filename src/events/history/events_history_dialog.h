#pragma once

#include "events/apply/events_success_dialog.h"
#include "events/common/paged_rows.h"
#include "events/tickets/user_tickets.h"
#include "framework/scroll/scroll_triggers.h"

namespace korvel::events {

enum class ApplicationStatus { Unknown = -1, None, Winner, Looser };

// One of the user's applications.
struct AppliedTicket {
  // What its row opens.
  EventsConfirmApplicationSuccessAddendum Application;
  QString ImageUrl;
  ApplicationStatus Status = ApplicationStatus::Unknown;
  QString ApplyDate;
  // False once it has been cancelled.
  bool Enabled = false;
  QString TicketEntryDateString;
};

// The applications listed so far, in the order that the sort button shows.
using EventsApplicationStatusHistoryModel = PagedRows<AppliedTicket>;

// Leaves out an application without its master ticket, its group or a date line, and one in an undefined state.
std::vector<AppliedTicket> CreateAppliedTicketList(const EventsTicketAllRequestData& answer);

class EventsAppliedTicketItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, venuesNameText)
  TEMPLATE_FIELD(Label, appliedDateText)
  TEMPLATE_FIELD(Picture, eventImage)
  // One badge per state, from undecided on, and last that of a cancelled application.
  TEMPLATE_LIST(QQuickItem, statuses)
  TEMPLATE_FIELD(QQuickItem, cancelFilter)
  TEMPLATE_FIELD(Button, button)

 public:
  using Node::Node;

  void SetStatusBadege(int status);
  // Takes the cancelled look, and no more taps.
  void CancelTicket();
};

// Shows an application in its row, and opens it.
struct EventsAppliedTicketItemPresenter {
  static void Initialzied(const Ref<EventsAppliedTicketItemView>& view, const AppliedTicket& ticket);
};

class EventsApplicationStatusHistoryDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScrollEventCapturer, scrollRect)
  TEMPLATE_FIELD(QQuickItem, itemContents)
  TEMPLATE_FIELD(QQuickItem, noTicketObject)
  TEMPLATE_FIELD(QQuickItem, sortButtonContainer)
  TEMPLATE_FIELD(Button, sortButton)
  TEMPLATE_ROW(EventsAppliedTicketItemView, itemView)
  VIEW_STATE(bool, sortsByEvent, false)
};

class EventsApplicationStatusHistoryDialogPresenter
    : public EventsDialogPresenter<EventsApplicationStatusHistoryDialogView> {
 public:
  EventsApplicationStatusHistoryDialogPresenter() : EventsDialogPresenter(Exit::ToEventsTop, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
  // In the order that the sort button shows.
  Task<EventsTicketAllRequestData> GetEventsTicketAllRequest(int page) const;
  Task<EventsTicketAllRequestData> FetchUnderOverlay(int page) const;
  void AddPage(const EventsTicketAllRequestData& answer);
  Task<> OnClickSortButton();
  Task<> OnPullScrollRectAction();

  EventsApplicationStatusHistoryModel model_;
};

}  // namespace korvel::events
