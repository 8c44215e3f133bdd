#include "checkin/links/multi_scroller.h"

namespace korvel::checkin {

void ToolLinksMultiScroller::OnInitializePotentialDrag(const PointerEvent& event) {
  parentScrollRect->OnInitializePotentialDrag(event);
  ScrollView::OnInitializePotentialDrag(event);
}

void ToolLinksMultiScroller::OnBeginDrag(const PointerEvent& event) {
  routeToParent_ = std::abs(event.Travel().x()) > std::abs(event.Travel().y());
  if (routeToParent_) return parentScrollRect->OnBeginDrag(event);
  ScrollView::OnBeginDrag(event);
}

void ToolLinksMultiScroller::OnDrag(const PointerEvent& event) {
  if (routeToParent_) return parentScrollRect->OnDrag(event);
  ScrollView::OnDrag(event);
}

// The pager does not hear the end, or it would decide for itself.
void ToolLinksMultiScroller::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(routeToParent_, false)) return ScrollView::OnEndDrag(event);
  const qreal travel = event.Travel().x();
  const int direction = travel < 0 ? 1 : -1;
  TurnPages(parentScrollRect, std::abs(travel) >= minimumScrollThreshold ? direction : 0);
}

void TurnPages(const Ref<BaseSnapScrollView>& pager, int steps) {
  pager->page = std::max(0, std::min(pager->page + steps, pager->maxPage - 1));
  pager->RefreshPage(true);
}

}  // namespace korvel::checkin
