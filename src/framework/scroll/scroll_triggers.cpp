/*
 * Turns scroll input into events for loading more or for acting on a pull. Both classes subscribe
 * to the view's drag and wheel events and compare its position with a threshold at that moment.
 */
#include "framework/scroll/scroll_triggers.h"

#include "framework/device/log_utility.h"

namespace korvel::framework {

ScrollEventCapturer::ScrollEventCapturer(QQuickItem* parent) : ScrollView(parent) {
  for (auto* event : {&BeginDragEvent, &DragEvent, &EndDragEvent, &WheelEvent}) {
    event->Subscribe(this, [this](const PointerEvent&) {
      if (VerticalNormalizedPosition() <= addArticleThresholdScrollValue) ScrolledToThresholdEvent.Raise();
    });
  }
}

void ScrollRectPullActionController::OnCreated() {
  ScrollCompanion::OnCreated();
  scrollRect->EndDragEvent.Subscribe(this, [this](const PointerEvent&) {
    LogUtility::Log(QString::number(Pull()));
    if (Pull() >= tensile) OnEndDragEvent.Raise();
  });
  scrollRect->WheelEvent.Subscribe(this, [this](const PointerEvent& event) {
    const bool isAtEnd = event.wheel.y() < 0 && scrollRect->VerticalNormalizedPosition() <= 0;
    if (actionType == Bottom && isAtEnd) OnEndDragEvent.Raise();
  });
}

qreal ScrollRectPullActionController::Pull() const {
  const QSizeF size = actionType == Bottom ? scrollRect->ContentSize() : QSizeF(0, 0);
  // For `Bottom`, content of 2000 in a list of 800 ends at offset 1200; pulled 60 further, this
  // gives 1260 - 2000 = -740, which just meets a `tensile` of 60 - 800.
  return scrollRect->vertical ? scrollRect->Offset().y() - size.height() : -scrollRect->Offset().x() - size.width();
}

}  // namespace korvel::framework
