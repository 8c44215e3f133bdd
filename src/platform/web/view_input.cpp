#include "platform/web/view_input.h"

#include <QQuickWindow>
#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"

namespace korvel::platform {

ViewInput::ViewInput(Item& view, std::function<qreal()> slop, Heard heard)
    : QObject(&view), view_(view), slop_(std::move(slop)), heard_(std::move(heard)) {
  Scene::Instance().Window().installEventFilter(this);
}

bool ViewInput::eventFilter(QObject* /*watched*/, QEvent* event) {
  Guarded([&] { Hear(*event); });
  return false;
}

void ViewInput::Hear(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      HearMouse(static_cast<const QMouseEvent&>(event));
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      HearTouch(static_cast<const QTouchEvent&>(event));
      break;
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
      End(false);
      break;
    case QEvent::KeyPress:
      if (HasFocus()) heard_.keyed();
      break;
    default:
      break;
  }
}

void ViewInput::HearMouse(const QMouseEvent& event) {
  // Qt's repeat of a touch is heard as the touch.
  if (event.deviceType() == QInputDevice::DeviceType::TouchScreen || touch_) return;
  if (event.type() != QEvent::MouseMove && event.button() != Qt::LeftButton) return;
  if (event.type() == QEvent::MouseButtonPress) return Begin(event.scenePosition());
  Move(event.scenePosition());
  if (event.type() == QEvent::MouseButtonRelease) End(true);
}

// The first finger makes the gesture, and a second one makes it no tap.
void ViewInput::HearTouch(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    if (event.type() == QEvent::TouchBegin && &point == &event.points().front()) {
      Begin(point.scenePosition());
      touch_ = point.id();
    } else if (point.id() == touch_) {
      Move(point.scenePosition());
      if (point.state() == QEventPoint::Released) End(true);
    } else if (gesture_ && point.state() == QEventPoint::Pressed) {
      gesture_->isDrag = true;
    }
  }
}

void ViewInput::Begin(QPointF at) {
  End(false);
  if (Pointer::HitTest(at / Scene::Instance().Scale()).Get() != &view_) return;
  gesture_ = Gesture{.at = at, .slop = slop_()};
  heard_.pressed();
}

void ViewInput::Move(QPointF to) {
  if (!gesture_) return;
  const QPointF travel = to - gesture_->at;
  gesture_->isDrag = gesture_->isDrag || std::hypot(travel.x(), travel.y()) > gesture_->slop;
}

void ViewInput::End(bool isLifted) {
  touch_.reset();
  if (const std::optional<Gesture> gesture = std::exchange(gesture_, std::nullopt))
    heard_.released(isLifted && !gesture->isDrag);
}

bool ViewInput::HasFocus() const {
  const Item* focus = Scene::Instance().Window().activeFocusItem();
  return focus && (focus == &view_ || view_.isAncestorOf(focus));
}

}  // namespace korvel::platform
