#include "platform/web/view_input.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <cmath>

#include "platform/async/frame_clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"

namespace korvel::platform {
namespace {

// The engine moves a page by this many pixels for each line that a notch of the wheel scrolls.
constexpr qreal kPixelsPerLine = 20;
constexpr qreal kAnglePerNotch = 120;

qreal AnglePerPixel() { return kAnglePerNotch / (QGuiApplication::styleHints()->wheelScrollLines() * kPixelsPerLine); }

QQuickWindow& Window() { return Scene::Instance().Window(); }

}  // namespace

ViewInput::ViewInput(Item& view, std::function<qreal()> slop, Heard heard)
    : QObject(&view), view_(view), slop_(std::move(slop)), heard_(std::move(heard)) {
  Window().installEventFilter(this);
}

bool ViewInput::eventFilter(QObject* /*watched*/, QEvent* event) {
  bool isUsed = false;
  Guarded([&] { isUsed = Hear(*event); });
  // Qt would repeat an unused touch as a mouse event.
  if (isUsed) event->accept();
  return isUsed;
}

bool ViewInput::Hear(QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      return HearMouse(static_cast<const QMouseEvent&>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return HearTouch(static_cast<const QTouchEvent&>(event));
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
      End(false);
      return false;
    case QEvent::KeyPress:
      if (HasFocus()) heard_.keyed();
      return false;
    default:
      return false;
  }
}

bool ViewInput::HearMouse(const QMouseEvent& event) {
  // Qt's repeat of a touch belongs to the touch.
  if (event.deviceType() == QInputDevice::DeviceType::TouchScreen || touch_) return touch_.has_value();
  const bool isFingers = event.button() == Qt::LeftButton;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      return isFingers && Begin(event.scenePosition());
    // The engine counts a finger's taps by their times, as it counts its own clicks.
    case QEvent::MouseButtonDblClick:
      return isFingers && gesture_;
    case QEvent::MouseMove:
      if (!gesture_) return false;
      Move(event.scenePosition());
      return true;
    default:
      if (!isFingers || !gesture_) return false;
      Move(event.scenePosition());
      End(true);
      return true;
  }
}

// The first finger makes the gesture, and a second one ends it without a tap.
bool ViewInput::HearTouch(const QTouchEvent& event) {
  bool isUsed = false;
  for (const QEventPoint& point : event.points()) {
    if (event.type() == QEvent::TouchBegin && &point == &event.points().front()) {
      if (!Begin(point.scenePosition())) return false;
      touch_ = point.id();
      isUsed = true;
    } else if (touch_ && point.id() == *touch_) {
      Move(point.scenePosition());
      if (point.state() == QEventPoint::Released) End(true);
      isUsed = true;
    } else if (touch_ && point.state() == QEventPoint::Pressed) {
      End(false);
      isUsed = true;
    }
  }
  return isUsed;
}

bool ViewInput::IsOnView(QPointF at) const { return Pointer::HitTest(at / Scene::Instance().Scale()).Get() == &view_; }

bool ViewInput::Begin(QPointF at) {
  End(false);
  if (!IsOnView(at)) return false;
  gesture_.emplace(Gesture{.at = at, .now = at, .slop = slop_()});
  gesture_->hold = FrameClock::Instance().After(kLongPressMs, [this] { Hold(); });
  return true;
}

void ViewInput::Move(QPointF to) {
  if (!gesture_ || to == gesture_->now) return;
  Gesture& gesture = *gesture_;
  const QPointF from = std::exchange(gesture.now, to);
  switch (gesture.stage) {
    case Stage::Resting: {
      const QPointF travel = to - gesture.at;
      if (std::hypot(travel.x(), travel.y()) <= gesture.slop) return;
      gesture.stage = Stage::Dragging;
      gesture.hold.Release();
      // The page follows the finger from where it went down.
      return Scroll(gesture, travel, Qt::ScrollBegin);
    }
    case Stage::Dragging:
      return Scroll(gesture, to - from, Qt::ScrollUpdate);
    case Stage::Held:
      return SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
  }
}

void ViewInput::End(bool isLifted) {
  touch_.reset();
  std::optional<Gesture> gesture = std::exchange(gesture_, std::nullopt);
  if (!gesture) return;
  switch (gesture->stage) {
    case Stage::Resting:
      if (!isLifted) return;
      // Where it lifted off the view, where it went down; and nowhere where something has come over the view since,
      // which the window would give the press to.
      if (!IsOnView(gesture->now)) gesture->now = gesture->at;
      if (!IsOnView(gesture->now)) return;
      heard_.pressed();
      SendMouse(QEvent::MouseButtonPress, gesture->now, Qt::LeftButton);
      break;
    case Stage::Dragging:
      return Scroll(*gesture, {}, Qt::ScrollEnd);
    case Stage::Held:
      break;
  }
  SendMouse(QEvent::MouseButtonRelease, gesture->now, Qt::NoButton);
  heard_.released();
}

void ViewInput::Hold() {
  if (!gesture_ || gesture_->stage != Stage::Resting || !IsOnView(gesture_->now)) return;
  gesture_->stage = Stage::Held;
  heard_.pressed();
  SendMouse(QEvent::MouseButtonPress, gesture_->now, Qt::LeftButton);
}

// A drag moves what lies under the finger by the engine's own scrolling: the innermost box that can move that way, a
// frame or the page, as the engine chooses where the drag began and holds it to that while the drag lasts.
void ViewInput::Scroll(Gesture& gesture, QPointF by, Qt::ScrollPhase phase) {
  const QPointF angle = by * AnglePerPixel() + gesture.unsentAngle;
  const QPoint sent(qRound(angle.x()), qRound(angle.y()));
  gesture.unsentAngle = angle - QPointF(sent);
  if (sent.isNull() && phase == Qt::ScrollUpdate) return;
  Deliver(
      QWheelEvent(gesture.at, Window().mapToGlobal(gesture.at), {}, sent, Qt::NoButton, Qt::NoModifier, phase, false));
}

void ViewInput::SendMouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  Deliver(QMouseEvent(type, at, at, Window().mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier));
}

// Past the window's event filters, which have heard the user's own events already.
void ViewInput::Deliver(QInputEvent&& event) {
  event.setTimestamp(qRound64(FrameClock::Instance().NowMs()));
  static_cast<QObject&>(Window()).event(&event);
}

bool ViewInput::HasFocus() const {
  const Item* focus = Window().activeFocusItem();
  return focus && (focus == &view_ || view_.isAncestorOf(focus));
}

}  // namespace korvel::platform
