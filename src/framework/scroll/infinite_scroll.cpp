/*
 * Lays items out in a row and keeps the row going in both directions by moving items from one end
 * to the other. The item width measured by `InitializeScrollContent` sets the distance of each
 * wrap, so it has to run before `InitializeScroll`.
 */
#include "framework/scroll/infinite_scroll.h"

#include "framework/scroll/snap_scroll_views.h"
#include "platform/scene/scene.h"

namespace korvel::framework {

void InfiniteScrollContent::InitializeScrollContent() {
  const auto items = Children(this);
  if (items.empty()) return;
  childWidth_ = items.front()->width();
  // Centres the first item: in a width of 1000, an item of 400 starts at 300, and with a spacing
  // of 20 the next at 720.
  qreal x = (width() - childWidth_) / 2;
  for (const Ref<Item>& item : items) {
    item->setX(x);
    x += childWidth_ + itemSpacing;
  }
}

InfiniteScroll::InfiniteScroll(QQuickItem* parent) : ChildScrollRect(parent) {
  horizontal = true;
  vertical = false;
}

void InfiniteScroll::InitializeScroll() {
  movementType = Unrestricted;
  Wrap();
  wrapping_.Cancel();
  wrapping_ = OnScrolled.Subscribe(this, &InfiniteScroll::OnViewScroll);
}

void InfiniteScroll::OnDrag(const PointerEvent& event) {
  // Stored before the base moves the content, so that a scroll it reports is judged by the new
  // direction.
  isMovingRight_ = event.delta.x() > 0;
  ChildScrollRect::OnDrag(event);
}

void InfiniteScroll::OnViewScroll() {
  const auto items = Children(bookScrollContent);
  if (items.empty()) return;
  const Ref<Item> trailing = isMovingRight_ ? items.back() : items.front();
  // Measured from the middle of the scene. With a threshold of 200, moving right wraps once the
  // last item's left edge is less than 200 short of the middle, and moving left once the first
  // item's right edge is less than 200 past it.
  const qreal left = trailing->mapToItem(Scene::Instance().Root().Get(), {0, 0}).x() - Scene::kWidth / 2;
  if (isMovingRight_ ? left > -outOfBoundsThreshold : left + bookScrollContent->ChildWidth() < outOfBoundsThreshold)
    Wrap();
}

void InfiniteScroll::Wrap() {
  RotateChildren(bookScrollContent, !isMovingRight_, bookScrollContent->ChildWidth() + bookScrollContent->itemSpacing);
}

}  // namespace korvel::framework
