#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "platform/async/scope_guard.h"
#include "platform/scene/ref.h"

class QInputEvent;
class QMouseEvent;
class QTouchEvent;

namespace korvel::platform {

// How far a finger moves, in the page's pixels, before its press is a drag.
inline constexpr int kDragSlop = 8;
// How long a finger rests within the slop before its press is a long press, as the engine's own gestures have it.
inline constexpr int kLongPressMs = 500;

// The phone's finger on one engine view. The window's mouse and touch presses that land on the view reach the engine
// only as the phone would give them: a tap as the engine's own press and release where the finger lifted (or, where it
// lifted off the view, where it went down); a drag as the engine's own scrolling of what lies under the finger, with no
// press, so that no document takes it as the user's act; a finger that rests past a long press as a press there, and
// after it the finger as it moves and lifts. A press goes nowhere where something has come over the view under the
// finger meanwhile. The window's other input (hovering, other buttons, the wheel, keys) passes as it comes. Only the
// app makes this input, so no page can make, hide or outrun what it tells of the user's acts.
class ViewInput : public QObject {
 public:
  struct Heard {
    // A press has been delivered to the engine, the user's act on the document under it.
    std::function<void()> pressed;
    // Its release has been delivered.
    std::function<void()> released;
    // A key has reached the view while it has the focus.
    std::function<void()> keyed;
  };

  // `slop` tells, as each press begins, how far in window pixels a finger travels before its press is a drag.
  ViewInput(Item& view, std::function<qreal()> slop, Heard heard);

 private:
  enum class Stage { Resting, Dragging, Held };
  struct Gesture {
    QPointF at;
    QPointF now;
    qreal slop;
    Stage stage = Stage::Resting;
    // What a drag's travel comes to as the wheel's angle and has not yet been delivered, less than its smallest step.
    QPointF unsentAngle;
    ScopeGuard hold;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether the event is the finger's, and so is used up here.
  bool Hear(QEvent& event);
  bool HearMouse(const QMouseEvent& event);
  bool HearTouch(const QTouchEvent& event);
  // Whether a press at `at`, in window pixels, lands on the view.
  bool IsOnView(QPointF at) const;
  bool Begin(QPointF at);
  void Move(QPointF to);
  // Ends the gesture where the finger lifted; a cancelled one gives no tap.
  void End(bool isLifted);
  void Hold();
  static void Scroll(Gesture& gesture, QPointF by, Qt::ScrollPhase phase);
  static void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons);
  static void Deliver(QInputEvent&& event);
  bool HasFocus() const;

  Item& view_;
  const std::function<qreal()> slop_;
  const Heard heard_;
  std::optional<Gesture> gesture_;
  // The finger that made the press, where it is a touch.
  std::optional<int> touch_;
};

}  // namespace korvel::platform
