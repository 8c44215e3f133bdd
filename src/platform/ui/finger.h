#pragma once

#include <QEvent>
#include <functional>
#include <vector>

#include "platform/scene/ref.h"

namespace korvel::platform {

// A user's finger for tests and the driver: it sends real events to the scene's window and lets frames pass between
// them. Positions are in units of the scene's root.
class Finger {
 public:
  // `stepFrame` lets one frame pass. By default it delivers Qt's pending events and steps the frame clock.
  explicit Finger(std::function<void()> stepFrame = nullptr);

  // The middle of the part of the item that the window and the clipping items around it leave visible.
  static QPointF CenterOf(const Ref<Item>& item);

  // One event each; no frame passes.
  void Press(QPointF position);
  void MoveTo(QPointF position);
  void Release();
  // Positive notches turn the wheel away from the user, towards the top of a list.
  void Wheel(QPointF position, qreal notches);
  // Sets the fingers on a touch screen: new ones go down, known ones move, missing ones are lifted.
  void Touch(const std::vector<QPointF>& fingers);

  // Moves the pressed finger evenly, one step per frame.
  void Slide(QPointF distance, double ms = 300);
  void Rest(double ms);

  // Whole gestures, which end with the release.
  void Tap(QPointF position);
  void Tap(const Ref<Item>& item) { Tap(CenterOf(item)); }
  void Hold(QPointF position, double ms);
  // Comes to rest before it lets go, so that nothing coasts. It may leave the window.
  void Drag(QPointF from, QPointF distance, double ms = 300);
  // Lets go at full speed.
  void Fling(QPointF from, QPointF distance, double ms = 150);

 private:
  void SendMouse(QEvent::Type type, Qt::MouseButton button);

  std::function<void()> stepFrame_;
  QPointF position_;
  Qt::MouseButtons buttons_;
  std::vector<QPointF> fingers_;
};

}  // namespace korvel::platform
