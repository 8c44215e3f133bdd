#pragma once

#include "framework/base.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// The app's lists coast further than the finger threw them, by this factor.
inline constexpr qreal kScrollAccFactor = 1.36;

// The part of a drag that a nested view hands to one around it.
class DragHandOver {
 public:
  // The first step begins the parent's drag. Without a parent nothing happens.
  void Drag(const Ref<ScrollView>& parent, const PointerEvent& event);
  // Ends the parent's drag, if one was begun, with its fling scaled by `flingFactor`.
  void End(const PointerEvent& event, qreal flingFactor);

 private:
  Ref<ScrollView> begun_;
};

// A scroll view with the app's longer fling.
class YupoScrollRect : public ScrollView {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit YupoScrollRect(QQuickItem* parent = nullptr) : ScrollView(parent) { controlsVelocity = true; }

  void OnEndDrag(const PointerEvent& event) override;
};

// A list inside another scroll view. Once the finger has shown its direction, the whole drag either moves this list or
// goes to `parentScrollRect`.
class ChildScrollRect : public YupoScrollRect {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_OPTIONAL(ScrollView, parentScrollRect)
  // At its ends, lets the parent of the same direction have the rest of a vertical drag.
  TEMPLATE_VALUE(bool, passParentOverflowScroll, false)

 public:
  using YupoScrollRect::YupoScrollRect;

  void SetParentScrollRect(const Ref<ScrollView>& parent) { parentScrollRect = parent; }
  // Ignores a parent that scrolls in other directions than this list.
  void SetParentScrollRectOfSameScrollDirection(const Ref<ScrollView>& parent);

  // Whether the drag in progress is moving this list; `IsDrag` also holds while it is undecided or the parent's.
  bool OwnsDrag() const { return IsDrag() && owner_ == DragOwner::Self; }

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  enum class DragOwner { Undecided, Self, Parent, SameScrollParent };

  bool IsParentsDirection(QPointF travel) const;
  void ShareOverflow(const PointerEvent& event);
  void EndHandOver(const PointerEvent& event);

  Ref<ScrollView> parentScrollRectSameScroll_;
  DragOwner owner_ = DragOwner::Undecided;
  DragHandOver handOver_;
  QPointF startPos_;
};

// A scroll view that a drag cannot pull away from a clamped side, measured from where the drag began: with
// `clampedTop` it cannot be pulled down.
class SideClampableScrollRect : public ScrollView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(bool, clampedLeft, false)
  TEMPLATE_VALUE(bool, clampedRight, false)
  TEMPLATE_VALUE(bool, clampedTop, false)
  TEMPLATE_VALUE(bool, clampedBottom, false)

 public:
  using ScrollView::ScrollView;

 protected:
  QPointF ConstrainDrag(QPointF offset) const override;
};

// Gives any scroll view the app's longer fling.
class ControlScrollRect : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ScrollCompanion::ScrollCompanion;

  bool IsDrag() const { return scrollRect->IsDrag(); }

 protected:
  void OnCreated() override;
};

// An area outside a scroll view whose drags and wheel move that view.
class FixScrollRect : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScrollView, mainScroll)

 public:
  using PointerArea::PointerArea;

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
  bool TakesWheel(const PointerEvent& event) const override { return mainScroll->TakesWheel(event); }
  void OnBeginDrag(const PointerEvent& event) override { mainScroll->OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { mainScroll->OnDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { mainScroll->OnEndDrag(event); }
  void OnWheel(const PointerEvent& event) override { mainScroll->OnWheel(event); }
};

}  // namespace korvel::framework
