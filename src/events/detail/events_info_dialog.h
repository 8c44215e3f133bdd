#pragma once

#include "contracts/events.h"
#include "events/apply/events_select_sheets_dialog.h"
#include "events/detail/events_schedule.h"
#include "framework/widgets/small_views.h"
#include "platform/text/ordered_map.h"

namespace korvel::events {

// One event with its records by id, in the server's order. Of two records with one id the first counts.
struct EventsInfoModel {
  void SetupModel(const EventsInfoRequestData& requestData);

  // Empty when the answer lacks the venue.
  QString VenueOf(const TicketGroupRecord& group) const;
  bool Offers(int reserveType) const;
  // What the seat selection needs to know of a group.
  EventsSelectSheetsAddendum SelectionFor(const TicketGroupRecord& group) const;

  EventRecord event;
  OrderedMap<int, VenueRecord> venues;
  OrderedMap<int, TicketGroupRecord> ticketGroups;
  OrderedMap<int, EventTicketRecord> tickets;
  // By the master ticket's id.
  OrderedMap<int, UserTicketRecord> userTickets;
};

// A text that starts folded when it is long.
class EventsFoldingText : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, label)
  TEMPLATE_FIELD(Button, foldButton)
  TEMPLATE_FIELD(NormalizeAnimator, fold)
  TEMPLATE_VALUE(qreal, descriptionHeight, 160)
  VIEW_STATE(bool, isLong, false)
  VIEW_STATE(bool, isOpen, false)

 public:
  using Node::Node;

  void SetText(const QString& text);

 protected:
  void OnCreated() override;
};

class EventsInfoDialogView : public EventsDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Picture, eventImage)
  TEMPLATE_FIELD(QQuickItem, lotteryMark)
  TEMPLATE_FIELD(QQuickItem, firstComeMark)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, saleText)
  TEMPLATE_FIELD(Label, otherText)
  TEMPLATE_FIELD(Label, officialSiteText)
  TEMPLATE_FIELD(Button, officialSiteButton)
  TEMPLATE_FIELD(EventsFoldingText, detail)
  TEMPLATE_FIELD(EventsFoldingText, notice)
  TEMPLATE_FIELD(EventsScheduleView, schedule)
  VIEW_STATE(bool, hasSchedule, false)

 public:
  void ShowEvent(const EventRecord& event);
  void SetLotteryFirst(bool lottery, bool first);
};

class EventsInfoDialogPresenter : public EventsDialogPresenter<EventsInfoDialogView, EventsInfoAddendum> {
 public:
  EventsInfoDialogPresenter() : EventsDialogPresenter(Exit::ToEventsTop, Exit::ToEventsTop) {}

 private:
  Task<> Init() override;
  void SetupView();
  void Apply(int ticketGroupId);
  Task<> OnOpenInBrowser() const;

  EventsInfoModel model_;
};

}  // namespace korvel::events
