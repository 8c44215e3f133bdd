#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "platform/scene/ref.h"

class QMouseEvent;
class QTouchEvent;

namespace korvel::platform {

// The user's input that the window delivers to one engine view, mouse and touch alike, which it watches and never
// consumes: a press that lands on the view, how it ends, and a key while the view has the focus. Only the app sees
// this, so no page can make, hide or outrun it.
class ViewInput : public QObject {
 public:
  struct Heard {
    std::function<void()> pressed;
    // The press has ended: as a tap where the finger was lifted without ever going further than the slop.
    std::function<void(bool isTap)> released;
    std::function<void()> keyed;
  };

  // `slop` tells, as each press begins, how far in window pixels a finger travels before its press is a drag.
  ViewInput(Item& view, std::function<qreal()> slop, Heard heard);

 private:
  struct Gesture {
    QPointF at;
    qreal slop;
    bool isDrag = false;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void Hear(const QEvent& event);
  void HearMouse(const QMouseEvent& event);
  void HearTouch(const QTouchEvent& event);
  void Begin(QPointF at);
  void Move(QPointF to);
  void End(bool isLifted);
  bool HasFocus() const;

  Item& view_;
  const std::function<qreal()> slop_;
  const Heard heard_;
  std::optional<Gesture> gesture_;
  // The finger that made the press, where it is a touch.
  std::optional<int> touch_;
};

}  // namespace korvel::platform
