/*
 * Works out where a vertical scroll view must stand to show a given item, and moves it there
 * without animation. The `ScrollTo` functions for children differ just in the alignment they pass
 * on.
 */
#include "framework/scroll/scroll_view_utility.h"

namespace korvel::framework::ScrollViewUtility {

void ScrollToTop(const Ref<ScrollView>& scrollRect) {
  scrollRect->StopMovement();
  scrollRect->SetOffset({0, 0});
}

qreal ScrollToObject(const Ref<ScrollView>& scrollRect, const Ref<Item>& target, qreal align) {
  const qreal position = PositionOfObject(scrollRect, target, align);
  // The range is read after `PositionOfObject`, which has brought the layout up to date.
  if (scrollRect->MaxOffset().y() > 0) scrollRect->SetVerticalNormalizedPosition(position);
  return position;
}

qreal ScrollToChildTop(const Ref<ScrollView>& scrollRect, const Ref<Item>& target) {
  return ScrollToObject(scrollRect, target, 1);
}

qreal ScrollToChildCenter(const Ref<ScrollView>& scrollRect, const Ref<Item>& target) {
  return ScrollToObject(scrollRect, target, 0.5);
}

qreal ScrollToChildBottom(const Ref<ScrollView>& scrollRect, const Ref<Item>& target) {
  return ScrollToObject(scrollRect, target, 0);
}

qreal PositionOfObject(const Ref<ScrollView>& scrollRect, const Ref<Item>& target, qreal align) {
  LayoutNow(scrollRect);
  const qreal range = scrollRect->MaxOffset().y();
  // Content that fits has no range to divide by.
  if (range <= 0) return 0;
  const qreal bottom = target->parentItem()->mapToItem(scrollRect->Content().Get(), {0, GetPosY(target)}).y();
  // With content of 2000, a view of 800 and a target from 900 to 1000, `align` 1 gives offset 900
  // and so position 1 - 900 / 1200 = 0.25; `align` 0 gives offset 200.
  const qreal offset = bottom - target->height() * align - scrollRect->height() * (1 - align);
  return std::clamp(1 - offset / range, 0.0, 1.0);
}

qreal GetPosY(const Ref<Item>& transform) { return transform->y() + transform->height(); }

bool CheckControlVelocityComponent(const Ref<ScrollView>& scrollRect) {
  return scrollRect && scrollRect->controlsVelocity;
}

}  // namespace korvel::framework::ScrollViewUtility
