#pragma once

#include "framework/base.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// A scroll view that tells its owner when the user scrolls near its bottom.
class ScrollEventCapturer : public ScrollView {
  Q_OBJECT
  QML_ELEMENT
  // The vertical normalised position at or below which the event is raised.
  TEMPLATE_VALUE(qreal, addArticleThresholdScrollValue, 0)

 public:
  explicit ScrollEventCapturer(QQuickItem* parent = nullptr);

  void SetScrollThreshold(qreal threshold) { addArticleThresholdScrollValue = threshold; }

  // Again at every step of a drag or of the wheel in that zone.
  Event<> ScrolledToThresholdEvent;
};

// Tells when a drag of its scroll view ends with the content's position at or beyond `tensile`. For `Bottom` the
// content's size is taken off the position first, so a pull of 60 past the end is `tensile: 60 - list.height`.
class ScrollRectPullActionController : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum ActionType { Top, Bottom };
  Q_ENUM(ActionType)

  TEMPLATE_VALUE(qreal, tensile, 0)
  TEMPLATE_VALUE(ActionType, actionType, Top)

 public:
  using ScrollCompanion::ScrollCompanion;

  // The wheel cannot pull, so for `Bottom` it is enough that it reaches the end.
  Event<> OnEndDragEvent;

 protected:
  void OnCreated() override;

 private:
  qreal Pull() const;
};

}  // namespace korvel::framework
