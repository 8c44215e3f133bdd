/*
 * Moves content by whole pages, or an endless strip by whole items. The pagers share one path: a
 * drag stops the tween and records positions, `DragDirection` reads them when it ends, and
 * `TurnPage` changes `page` and animates to it. `BaseSnapScrollView` may instead hand the drag to
 * a parent, while `SnapScrollView` bars moves past its ends. `InfiniteSnapScroll` stands apart and
 * reorders its children at each move.
 */
#include "framework/scroll/snap_scroll_views.h"

namespace korvel::framework {

PagingScrollView::PagingScrollView(QQuickItem* parent) : ScrollView(parent) {
  horizontal = true;
  vertical = false;
  inertia = false;
  controlsVelocity = true;
}

void PagingScrollView::RefreshPage(bool isPlayAnimation) {
  MoveToPage(isPlayAnimation);
  OnPageChanged.Raise();
}

void PagingScrollView::MoveToPage(bool isPlayAnimation) {
  // Owners assign `page` directly; this is when the template hears of it.
  Q_EMIT pageChanged();
  const QPointF rest(PageSize() * page, Offset().y());
  // The content's position is the negative of the scroll offset.
  if (isPlayAnimation) {
    tween.Run(Content(), -rest);
    return;
  }
  // A tween still running would move the content away again at its next frame.
  tween.Stop();
  SetOffset(rest);
  LayoutNow(Content());
}

// By the pages and not by the content, which is often built after the page has been set.
QPointF PagingScrollView::MaxOffset() const {
  // With `page` 3 set before any content exists, and pages of 375, the range is already 1125, so
  // the page can be reached.
  return {PageSize() * std::max({page, LastPage(), 0}), ScrollView::MaxOffset().y()};
}

void PagingScrollView::OnBeginDrag(const PointerEvent& event) {
  tween.Stop();
  dragPos_ = prevDragPos_ = Offset().x();
  ScrollView::OnBeginDrag(event);
}

int PagingScrollView::DragDirection() const {
  const qreal distance = Offset().x() - PageSize() * page;
  // Pages of 750 with a ratio of 10 turn after 75, however slow the drag. Shorter drags are judged
  // by their latest movement.
  if (std::abs(distance) >= PageSize() / forceScrollableratio) return distance < 0 ? -1 : 1;
  const qreal flick = Offset().x() - prevDragPos_;
  if (std::abs(flick) >= scrollableDistance) return flick < 0 ? -1 : 1;
  return 0;
}

void PagingScrollView::TurnPage(int direction) {
  // Direction 0 leaves `page` alone, yet the refresh still brings the content back to rest and
  // raises the event.
  if (direction < 0 ? page > 0 : page < LastPage()) page += direction;
  RefreshPage(true);
}

void PagingScrollView::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
  ScrollView::geometryChange(geometry, oldGeometry);
  // A new width moves every page's place, so a resting pager is put back on its page; a running
  // tween is left to finish.
  if (geometry.width() != oldGeometry.width() && !tween.IsRunning()) SetOffset({PageSize() * page, Offset().y()});
}

BaseSnapScrollView::BaseSnapScrollView(QQuickItem* parent) : PagingScrollView(parent) {
  tween.OnEnd.Forward(this, OnTweenEnd);
}

void BaseSnapScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
  startPos_ = event.position;
  if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(event);
  PagingScrollView::OnInitializePotentialDrag(event);
}

void BaseSnapScrollView::OnBeginDrag(const PointerEvent& event) {
  owner_ = DragOwner::Undecided;
  handOver_ = {};
  PagingScrollView::OnBeginDrag(event);
}

void BaseSnapScrollView::OnDrag(const PointerEvent& event) {
  if (owner_ == DragOwner::Undecided) {
    const qreal dx = std::abs(event.position.x() - startPos_.x());
    const qreal dy = std::abs(event.position.y() - startPos_.y());
    // A tie leaves the drag undecided, and the deciding step itself moves nothing.
    if (dx != dy) owner_ = dx < dy ? DragOwner::Parent : DragOwner::Self;
  } else if (owner_ == DragOwner::Parent) {
    handOver_.Drag(parentScrollRect, event);
  } else {
    // Sampled before the step is applied, so at the end the flick spans the last two steps.
    SampleDrag();
    PagingScrollView::OnDrag(event);
  }
}

void BaseSnapScrollView::OnEndDrag(const PointerEvent& event) {
  PagingScrollView::OnEndDrag(event);
  // An undecided drag also ends here. A drag that the parent took turns no page and raises no
  // `OnPageChanged`.
  if (owner_ != DragOwner::Parent || !parentScrollRect) {
    TurnPage(DragDirection());
    return;
  }
  handOver_.End(event, isParentControlVelocity ? 1 : scrollAccFactor);
  // The drag may have caught the pages on their way.
  if (Offset().x() != PageSize() * page) MoveToPage(true);
}

SnapScrollView::SnapScrollView(QQuickItem* parent) : PagingScrollView(parent) { scrollableDistance = 2; }

void SnapScrollView::OnDrag(const PointerEvent& event) {
  PagingScrollView::OnDrag(event);
  SampleDrag();
}

void SnapScrollView::OnEndDrag(const PointerEvent& event) {
  PagingScrollView::OnEndDrag(event);
  const int direction = DragDirection();
  // A forward swipe on the last page is held in place by `ConstrainDrag`, so it arrives here as
  // direction 0.
  if (direction == 0 && (isSinglePage || (canSkip && page == LastPage()))) OnPageClose.Raise();
  TurnPage(direction);
}

int SnapScrollView::LastPage() const {
  if (PageSize() <= 0) return maxPage;
  // The children must have laid themselves out, or the content's width would be out of date. A
  // width of 2250 with pages of 750 gives 2 as the last index, even if `maxPage` is 3.
  for (Item* child : Content()->childItems()) child->ensurePolished();
  return std::min(maxPage, qRound(ContentSize().width() / PageSize()) - 1);
}

QPointF SnapScrollView::ConstrainDrag(QPointF offset) const {
  const QPointF start = DragStartOffset();
  const bool isBarred = offset.x() < start.x() ? !canGoLeft || page == 0 : page >= LastPage();
  return isBarred ? start : offset;
}

void InfiniteSnapScroll::RefreshPage(bool isRight, bool isPlayAnimation) {
  if (!CanScroll()) return;
  const qreal pitch = childWidth + itemSpacing;
  if (isPlayAnimation) tween.Run(content, content->position() + QPointF(isRight ? -pitch : pitch, 0));
  // The item goes round at once, while the strip is just setting off.
  RotateChildren(content, isRight, pitch);
}

void RotateChildren(const Ref<Item>& strip, bool firstToEnd, qreal pitch) {
  const auto items = Children(strip);
  if (items.empty()) return;
  if (firstToEnd) {
    // Items at 0, 1080 and 2160 become 1080, 2160 and 3240. The child order is changed too,
    // because the next call finds the ends by it.
    items.front()->setX(items.back()->x() + pitch);
    SetAsLastSibling(items.front());
  } else {
    items.back()->setX(items.front()->x() - pitch);
    SetSiblingIndex(items.back(), 0);
  }
}

}  // namespace korvel::framework
