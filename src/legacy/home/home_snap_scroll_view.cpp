/*
 * Pages a snapping scroller that may sit inside other scroll views. `OnBeginDrag` notes whether an
 * enabled one surrounds it, and `OnDrag` uses that note for the whole drag.
 */
#include "legacy/home/home_snap_scroll_view.h"

#include "framework/device/log_utility.h"
#include "framework/scroll/scroll_view_utility.h"
#include "platform/text/format.h"

namespace korvel::legacy {

void HomeSnapScrollView::OnBeginDrag(const PointerEvent& event) {
  QString hovers;
  for (auto around = Ancestor<ScrollView>(this); around; around = Ancestor<ScrollView>(around)) {
    if (!around->scrollEnabled) continue;
    hovers += Format("{0}[{1}]({2},{3}),", around->objectName(), ClassName(*around->metaObject()), around->horizontal,
                     around->vertical);
  }
  LogUtility::Log("HomeSnapScrollView::OnBiginDrag hovers:" + hovers);
  isParent_ = !hovers.isEmpty();
  scrollAccFactor = kScrollAccFactor;
  isParentControlVelocity = ScrollViewUtility::CheckControlVelocityComponent(parentScrollRect);
  BaseSnapScrollView::OnBeginDrag(event);
}

void HomeSnapScrollView::OnDrag(const PointerEvent& event) {
  // Without an enabled ancestor or a parent rect, the drag is sampled here and goes straight to
  // `PagingScrollView`.
  if (isParent_ && parentScrollRect) return BaseSnapScrollView::OnDrag(event);
  SampleDrag();
  PagingScrollView::OnDrag(event);
}

void HomeSnapScrollView::TurnPage(int direction) {
  if (direction != 0 && LastPage() > 0) {
    const qreal dragged = Offset().x() / PageSize() - page;
    // From page 1 at offset 780 with pages of 300, `dragged` is 1.6; a `scrollableDistance` of 0.3
    // leaves 1.3, rounded up to 2 pages.
    const int passed = std::max(static_cast<int>(std::ceil(std::abs(dragged) - scrollableDistance)), 0);
    page = std::clamp(page + (dragged > 0 ? passed : -passed), 0, LastPage());
  }
  RefreshPage(true);
}

}  // namespace korvel::legacy
