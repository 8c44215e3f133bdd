/*
 * Watches the horizontal offset around the feed and asks once for the neighbouring tab when the
 * pull is long enough. `SetupScroll` must follow a change of tabs, since `ScrollTypes` decides on
 * which sides a tab exists. After `RefreshAction` returns true, sideways scrolling stays off until
 * `EndRefreshing` is called.
 */
#include "home/feed/home_category_scroll_view.h"

#include "framework/device/log_utility.h"

namespace korvel::home {

void HomeScrollRect::OnBeginDrag(const PointerEvent& event) {
  LogUtility::Log("HomeScrollRect:OnBeginDrag");
  ChildScrollRect::OnBeginDrag(event);
}

void HomeScrollRect::OnEndDrag(const PointerEvent& event) {
  LogUtility::Log("HomeScrollRect:OnEndDrag");
  ChildScrollRect::OnEndDrag(event);
}

HomeCategoryScrollView::ScrollType HomeCategoryScrollView::GetScrollType(const CategoriesModel* model) {
  // Checked first, as a lone tab is both first and last and would count as the right end below.
  if (!model || model->Categories.size() == 1) return ScrollType::ElasticScroll;
  const int index = model->IndexOf(model->CurrentCategoryId);
  if (index == std::ssize(model->Categories) - 1) return ScrollType::RightEnd;
  return index == 0 ? ScrollType::LeftEnd : ScrollType::FreeScroll;
}

void HomeCategoryScrollView::EndRefreshing() {
  isRefreshing_ = false;
  scrollRect->horizontal = true;
}

void HomeCategoryScrollView::Recentre() {
  scrollRect->StopMovement();
  scrollRect->SetOffset({});
}

void HomeCategoryScrollView::OnCreated() {
  ScrollCompanion::OnCreated();
  scrollRect->OnScrolled.Subscribe(this, &HomeCategoryScrollView::OnScroll);
}

bool HomeCategoryScrollView::HasNeighbour(bool isLeft) const {
  return ScrollTypes == ScrollType::FreeScroll || ScrollTypes == (isLeft ? ScrollType::RightEnd : ScrollType::LeftEnd);
}

void HomeCategoryScrollView::OnScroll() {
  const qreal pull = scrollRect->Offset().x();
  const bool isLeft = pull <= 0;
  scrollRect->elasticity = HasNeighbour(isLeft) ? unrestricted : elasticMove;
  if (isRefreshing_ || homeScroll->OwnsDrag() || !RefreshAction) return;
  // With the default distance, a pull of -150 asks for nothing and one of -151 for the left tab.
  if (std::abs(pull) <= pullDistanceRequiredRefresh || !HasNeighbour(isLeft)) return;

  // Set before the call, so a scroll event raised during it cannot ask a second time.
  isRefreshing_ = true;
  scrollRect->horizontal = false;
  if (!RefreshAction(isLeft)) EndRefreshing();
}

}  // namespace korvel::home
