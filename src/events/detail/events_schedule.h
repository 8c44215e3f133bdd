#pragma once

#include "api/records/events.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/label_button.h"

// An event's ticket groups, seven to a page, with a numbered pager.
namespace korvel::events {

class EventsScheduleItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, firstComeMark)
  TEMPLATE_FIELD(QQuickItem, lotteryMark)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, timeText)
  TEMPLATE_FIELD(Label, venueText)
  TEMPLATE_FIELD(Label, periodText)
  TEMPLATE_FIELD(LabelButton, applyButton)

 public:
  using Node::Node;

  void Show(const TicketGroupRecord& group, const QString& venue);

  // With the ticket group's id.
  Event<int> OnApplyEvent;
};

class EventsSchedulePageView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rows)

 public:
  using Node::Node;
};

// The numbered buttons are 0 to 4, between the two arrows.
enum class PagerButtonIndex { ButtonLeftIndex = -1, ButtonRightIndex = 5 };

class EventsSchedulePagerButtonView : public LabelButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  using LabelButton::LabelButton;
};

class EventsScheduleView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, scroll)
  TEMPLATE_FIELD(QQuickItem, pageContents)
  TEMPLATE_FIELD(Button, leftButton)
  TEMPLATE_FIELD(Button, rightButton)
  TEMPLATE_LIST(EventsSchedulePagerButtonView, pagerButtons)
  TEMPLATE_ROW(EventsSchedulePageView, pageTemplate)
  TEMPLATE_ROW(EventsScheduleItemView, itemTemplate)

 public:
  static constexpr int MAX_SCHEDULE_ITEMS_PER_PAGE = 7;

  using Node::Node;

  // On a new page when the last one is full.
  Ref<EventsScheduleItemView> AddItem();

 protected:
  void OnCreated() override;

 private:
  void ButtonPressed(PagerButtonIndex index);
  void ShowPager();

  Ref<EventsSchedulePageView> lastPage_;
  int insertionIndex_ = 0;
  // The page of the first numbered button.
  int currentOffset_ = 0;
};

}  // namespace korvel::events
