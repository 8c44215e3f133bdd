#pragma once

#include <optional>

#include "platform/scene/node.h"

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

// The one pointer model. A press lands on the topmost `PointerArea`, text input or web view; all other items, Qt's
// `MouseArea` included, let it through. From there the press, the drag and the wheel each go to the innermost area
// that takes them: that one or one around it. Qt's `enabled: false` switches the input of a whole subtree off.

namespace korvel::platform {

// Positions are in units of the scene's root.
struct PointerEvent {
  QPointF position;
  QPointF pressPosition;
  // The movement since the previous event.
  QPointF delta;
  // Notches of the wheel; y is positive when it turns away from the user, towards the top of a list.
  QPointF wheel;

  QPointF Travel() const { return position - pressPosition; }
  // The position in the item's own coordinates.
  QPointF In(const Ref<Item>& item) const;
};

// An item that hears the pointer. It keeps a gesture that it has got, even when it is moved, hidden or given another
// parent. Subscribe to its events, or override its handlers; calling another area's handlers forwards a gesture.
class PointerArea : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Keeps drags from the scroll view around it, although nobody listens to them.
  TEMPLATE_VALUE(bool, swallowsDrags, false)
  TEMPLATE_VALUE(qreal, holdSeconds, 0.5)

 public:
  explicit PointerArea(QQuickItem* parent = nullptr);

  virtual bool TakesPresses() const { return true; }
  // By default an area takes drags and the wheel once their events have a handler.
  virtual bool TakesDrags() const;
  virtual bool TakesWheel(const PointerEvent& /*event*/) const { return WheelEvent.HasHandlers(); }

  virtual void OnPointerDown(const PointerEvent& event) { PointerDownEvent.Raise(event); }
  virtual void OnPointerUp(const PointerEvent& event) { PointerUpEvent.Raise(event); }
  virtual void OnPointerExit(const PointerEvent& event) { PointerExitEvent.Raise(event); }
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& event) { PointerClickEvent.Raise(event); }
  // The pointer went down, and this area would get its drag.
  virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& event) { BeginDragEvent.Raise(event); }
  virtual void OnDrag(const PointerEvent& event) { DragEvent.Raise(event); }
  virtual void OnEndDrag(const PointerEvent& event) { EndDragEvent.Raise(event); }
  virtual void OnWheel(const PointerEvent& event) { WheelEvent.Raise(event); }

  Event<PointerEvent> PointerDownEvent;
  // Follows every down: when the pointer is lifted, anywhere, or when another area starts dragging with it.
  Event<PointerEvent> PointerUpEvent;
  // The pressed pointer left the area.
  Event<PointerEvent> PointerExitEvent;
  // Pressed and lifted on this area, and nobody dragged in between.
  Event<PointerEvent> PointerClickEvent;
  // The pointer has rested on the area for `holdSeconds`. A click may still follow.
  Event<PointerEvent> HoldEvent;
  Event<PointerEvent> BeginDragEvent;
  Event<PointerEvent> DragEvent;
  Event<PointerEvent> EndDragEvent;
  Event<PointerEvent> WheelEvent;
};

// Lets nothing through to what lies beneath it or around it: the ground of a dialog, the cover during a request.
class InputBlocker : public PointerArea {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit InputBlocker(QQuickItem* parent = nullptr);

  bool TakesDrags() const override { return true; }
  bool TakesWheel(const PointerEvent& /*event*/) const override { return true; }

 protected:
  void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
  void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

// Swallows taps, while drags and the wheel reach what lies beneath it.
class TapBlocker : public PointerArea {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PointerArea::PointerArea;

  // A hidden blocker that covers `parent`, and belongs to it.
  static Ref<TapBlocker> Over(const Ref<Item>& parent);
};

// Turns the window's mouse, touch and wheel events into calls on the areas. The first finger makes the gesture; further
// ones are only counted.
class Pointer : public QObject {
 public:
  // How far a press travels, in units, before it is a drag.
  static constexpr qreal kDragThreshold = 12;

  // The pointer of the current scene.
  static Pointer& Instance();

  // The fingers on the screen; a pressed mouse is one.
  const std::vector<QPointF>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Where the first finger is, or last was.
  QPointF Position() const { return event_.position; }

  // The area, text input or web view on which a press at `position` lands; unset when there is none.
  static Ref<Item> HitTest(QPointF position);
  // Whether a finger at `position` gets to `target`, which may be any item: there it is shown, takes input, is not
  // clipped away and is not covered. Its own children do not cover it, nor does a button laid over a passive item.
  static bool Reaches(const Ref<Item>& target, QPointF position);
  // Whether a press that began at `pressMs` (unset: now) may act on `area`: the surface around it, a screen, a dialog
  // or a sheet, had by then stood in the user's sight for `Node::kSeeingMs`. What lies in no surface always may.
  static bool HasBeenSeen(const Item* area, std::optional<double> pressMs = std::nullopt);

  // Every press, with what it landed on, before that hears of it.
  Event<PointerEvent, Ref<Item>> OnAnyPress;
  // The gesture is over, and its areas have been told.
  Event<> OnGestureEnded;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Gesture {
    // The text input or web view to which Qt delivers the gesture.
    Ref<Item> native;
    Ref<PointerArea> pressed;
    Ref<PointerArea> dragged;
    bool isDrag = false;
    bool isInside = true;
    double pressMs = 0;
  };

  explicit Pointer(QObject* window);

  // Each answers whether the event is used up, or is Qt's to deliver.
  bool Filter(QEvent& event);
  bool FilterMouse(const QMouseEvent& event);
  bool FilterTouch(const QTouchEvent& event);
  bool FilterWheel(const QWheelEvent& event);

  void Press(QPointF position);
  void Move(QPointF position);
  void TrackInside();
  void BeginDrag();
  void Finish(bool mayClick);
  bool IsNativeGesture() const { return gesture_ && gesture_->native; }

  std::optional<Gesture> gesture_;
  PointerEvent event_;
  std::vector<QPointF> touches_;
  int firstTouchId_ = 0;
  bool isNativeTouch_ = false;
  ScopeGuard holdTimer_;
};

}  // namespace korvel::platform
