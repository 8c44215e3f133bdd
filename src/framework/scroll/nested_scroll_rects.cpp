/*
 * Settles, drag by drag, whether a nested list or a scroll view around it moves. `ChildScrollRect`
 * notes where the press began, resets the owner when the drag begins, picks one from the first 50
 * units of travel, and then sends each step to itself or through `DragHandOver`. That helper gives
 * the parent a full drag of its own, from begin to end. The remaining classes adjust a scroll
 * view's fling or bar its drag from going certain ways.
 */
#include "framework/scroll/nested_scroll_rects.h"

#include "framework/device/log_utility.h"
#include "framework/scroll/scroll_view_utility.h"

namespace korvel::framework {
namespace {

// A nested list decides whose a drag is once it is this long.
constexpr qreal kDecisionDistance = 50;
// A vertical list keeps a drag unless it goes this much further sideways than up or down.
constexpr qreal kSidewaysMargin = 45;

QString DescribeScrollViewsAround(const Ref<Item>& item) {
  QString line;
  for (auto view = Ancestor<ScrollView>(item); view; view = Ancestor<ScrollView>(view)) {
    if (!view->scrollEnabled) continue;
    const auto flag = [](bool isOn) { return isOn ? "True" : "False"; };
    line += QString("%1[%2](%3,%4),")
                .arg(view->objectName(), ClassName(*view->metaObject()), flag(view->horizontal), flag(view->vertical));
  }
  return line;
}

// A disabled view around the item does not count by itself, but the search goes on outwards
// through it.
bool IsNested(const Ref<Item>& item) {
  const auto view = Ancestor<ScrollView>(item);
  return view && (view->scrollEnabled || IsNested(view));
}

}  // namespace

void DragHandOver::Drag(const Ref<ScrollView>& parent, const PointerEvent& event) {
  if (!parent) return;
  // Storing the parent and comparing it with the former one in a single step sends the begin just
  // once, before the first `OnDrag`.
  if (std::exchange(begun_, parent) != parent) {
    parent->OnInitializePotentialDrag(event);
    parent->OnBeginDrag(event);
  }
  parent->OnDrag(event);
}

void DragHandOver::End(const PointerEvent& event, qreal flingFactor) {
  // Clearing `begun_` here makes a second call, or one without a hand-over, do nothing.
  const Ref<ScrollView> parent = std::exchange(begun_, nullptr);
  if (!parent) return;
  parent->SetVelocity(parent->Velocity() * flingFactor);
  parent->OnEndDrag(event);
}

void YupoScrollRect::OnEndDrag(const PointerEvent& event) {
  SetVelocity(Velocity() * kScrollAccFactor);
  ScrollView::OnEndDrag(event);
}

void ChildScrollRect::SetParentScrollRectOfSameScrollDirection(const Ref<ScrollView>& parent) {
  if (parent->vertical == vertical && parent->horizontal == horizontal) parentScrollRectSameScroll_ = parent;
}

void ChildScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  startPos_ = event.position;
  if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(event);
  YupoScrollRect::OnInitializePotentialDrag(event);
}

void ChildScrollRect::OnBeginDrag(const PointerEvent& event) {
  LogUtility::Log("ChildScrollRect::OnBiginDrag hovers:" + DescribeScrollViewsAround(this));
  // Must be reset for each drag: an owner left from the last one would skip the decision, and a
  // remembered parent would get no begin.
  owner_ = DragOwner::Undecided;
  handOver_ = {};
  YupoScrollRect::OnBeginDrag(event);
}

void ChildScrollRect::OnDrag(const PointerEvent& event) {
  if (owner_ == DragOwner::Undecided) {
    const QPointF travel = event.position - startPos_;
    // Up to the limit nothing moves: a travel of (30, 40) is exactly 50 long and still undecided.
    if (std::hypot(travel.x(), travel.y()) <= kDecisionDistance) return;
    owner_ = parentScrollRect && IsNested(this) && IsParentsDirection(travel) ? DragOwner::Parent : DragOwner::Self;
  }
  // This may change the owner, so it comes before the step is passed on. A drag given to
  // `parentScrollRect` stays there until it ends.
  if (owner_ != DragOwner::Parent) ShareOverflow(event);

  if (owner_ == DragOwner::Self) {
    YupoScrollRect::OnDrag(event);
  } else {
    handOver_.Drag(owner_ == DragOwner::Parent ? parentScrollRect : parentScrollRectSameScroll_, event);
  }
}

void ChildScrollRect::OnEndDrag(const PointerEvent& event) {
  EndHandOver(event);
  YupoScrollRect::OnEndDrag(event);
}

bool ChildScrollRect::IsParentsDirection(QPointF travel) const {
  const qreal dx = std::abs(travel.x());
  const qreal dy = std::abs(travel.y());
  // A view that scrolls both ways keeps the drag; one that scrolls neither way gives it up.
  if (vertical == horizontal) return !vertical;
  // In a vertical list (60, 20) stays, as 60 is not over 65, while (80, 20) goes to the parent. A
  // horizontal list gives up (30, 45) and keeps a tie.
  return vertical ? dx > dy + kSidewaysMargin : dx < dy;
}

void ChildScrollRect::ShareOverflow(const PointerEvent& event) {
  if (!passParentOverflowScroll || !parentScrollRectSameScroll_ || !vertical || event.delta.y() == 0) return;
  const qreal own = VerticalNormalizedPosition();
  const qreal parents = parentScrollRectSameScroll_->VerticalNormalizedPosition();
  const bool isTowardsEnd = event.delta.y() < 0;
  // Position 1 is the top and 0 the end. Going towards the end, the parent moves while it is
  // pulled past its own top or once this list has reached its end; the other way is the mirror
  // image.
  if (isTowardsEnd ? parents > 1 || own <= 0 : parents < 0 || own >= 1) {
    owner_ = DragOwner::SameScrollParent;
  } else if (owner_ == DragOwner::SameScrollParent) {
    // The list takes the drag back: factor 0 keeps the parent from coasting on, and the list
    // begins afresh from this event. The base class's begin is called because this class's own
    // would make the owner undecided again.
    handOver_.End(event, 0);
    owner_ = DragOwner::Self;
    YupoScrollRect::OnBeginDrag(event);
  }
}

void ChildScrollRect::EndHandOver(const PointerEvent& event) {
  const Ref<ScrollView> parent = owner_ == DragOwner::Parent ? parentScrollRect : parentScrollRectSameScroll_;
  // A parent that controls its velocity gets 1, or its fling would be lengthened twice; any other
  // gets the factor here.
  handOver_.End(event, ScrollViewUtility::CheckControlVelocityComponent(parent) ? 1 : kScrollAccFactor);
}

QPointF SideClampableScrollRect::ConstrainDrag(QPointF offset) const {
  const QPointF start = DragStartOffset();
  // With `clampedTop` and a start at y 100, a drag to 80 is held at 100, while one to 130 passes.
  if (offset.x() < start.x() ? clampedLeft : clampedRight) offset.setX(start.x());
  if (offset.y() < start.y() ? clampedTop : clampedBottom) offset.setY(start.y());
  return offset;
}

void ControlScrollRect::OnCreated() {
  ScrollCompanion::OnCreated();
  // Tells a nested list that hands over its drag not to scale this view's fling as well.
  scrollRect->controlsVelocity = true;
  scrollRect->EndDragEvent.Subscribe(
      this, [this](const PointerEvent&) { scrollRect->SetVelocity(scrollRect->Velocity() * kScrollAccFactor); });
}

}  // namespace korvel::framework
