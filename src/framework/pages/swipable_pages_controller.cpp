/*
 * Keeps a strip of pages in step with their views. One index serves `swipablePageNames`, `pages_`
 * and the scroll view's page, so the three must keep the same order. A swipe or a jump leads to
 * `OnPageChanged`, which fetches a page that has no view and then calls `Arrive`. `isMaskOn_`
 * marks a jump from `TryMoveToPage`: `Arrive` then slides the page in, and `LiftMask` uncovers the
 * strip. `InitializeSwipablePages` has to run first.
 */
#include "framework/pages/swipable_pages_controller.h"

#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "contracts/media.h"
#include "framework/screens/base_scene_view.h"
#include "framework/scroll/header_operation.h"
#include "platform/ui/easing.h"

namespace korvel::framework {

void SwipablePagesController::InitializeSwipablePages(ScreenName startingPageName, PageFetcher fetchPage) {
  fetchPage_ = std::move(fetchPage);
  pages_.resize(swipablePageNames.size());
  for (Page& page : pages_) page.container = pageContainerTemplate.Instantiate(containers);
  LayoutNow(containers);

  snapScrollView->maxPage = static_cast<int>(pages_.size()) - 1;
  // A starting screen that is no page gives -1, which becomes 0, the first page.
  JumpTo(std::max(IndexOf(startingPageName), 0));
  // Only now, since the screen switch is about to fill the starting page.
  snapScrollView->OnPageChanged.Subscribe(this, &SwipablePagesController::OnPageChanged);
}

Task<> SwipablePagesController::TryMoveToPage(ScreenName nextPage) {
  if (!GetScreenContainerFromScreenName(nextPage)) co_return;
  Main().FooterShowHideScheduleBanner(nextPage == ScreenName::Home);
  SetAsLastSibling(this);

  if (const auto view = ViewOf(nextPage); view && nextPage == GetCurrentPageScreenName()) {
    if (view->headerOperation) view->headerOperation->VerticalScrollToTop();
    co_return;
  }
  co_await FadeRawImage(1, fadeOutDuration);
  // Set before the jump, because `Arrive` reads it to tell a jump from a swipe.
  isMaskOn_ = true;
  JumpTo(IndexOf(nextPage));
}

Task<> SwipablePagesController::FakePageScroll(bool isLeft, AsyncAction reloadTask, Action action) {
  co_await FadeRawImage(1, fadeOutDuration);
  // Kept in a variable so that it can be awaited twice: first for its end, and last for its
  // exception, after the mask and `action`.
  const Task<> reload = Invoke(reloadTask);
  try {
    co_await reload;
    if (const auto home = ViewOf(ScreenName::Home)) PageSlideAnimation(home, isLeft);
  } catch (...) {
    // Thrown again below, once the mask is gone.
  }
  co_await FadeRawImage(0, fadeInDuration);
  Invoke(action);
  co_await reload;
}

ScreenName SwipablePagesController::GetCurrentPageScreenName() const {
  return pages_.empty() ? ScreenName::None : swipablePageNames.at(snapScrollView->page);
}

Ref<Item> SwipablePagesController::GetScreenContainerFromScreenName(ScreenName screenName) const {
  return IsSwipablePage(screenName) && !pages_.empty() ? pages_[IndexOf(screenName)].container : nullptr;
}

void SwipablePagesController::DeletePage(ScreenName page) {
  const Ref<Item> container = GetScreenContainerFromScreenName(page);
  if (!container) return;
  DestroyChildren(container);
  pages_[IndexOf(page)].hasScreenAPIBeenCalled = false;
}

void SwipablePagesController::DeleteAllPages() {
  for (const ScreenName page : swipablePageNames) DeletePage(page);
  JumpTo(0);
}

int SwipablePagesController::IndexOf(ScreenName screenName) {
  const auto found = std::ranges::find(swipablePageNames, screenName);
  return found == swipablePageNames.end() ? -1 : static_cast<int>(found - swipablePageNames.begin());
}

// Also runs after a drag that ends on the page where it began.
Task<> SwipablePagesController::OnPageChanged() {
  const ScreenName page = GetCurrentPageScreenName();
  if (ViewOf(page)) {
    Main().SetScreenName(page);
  } else {
    co_await GetDataAndChangeScreen(page);
  }
  // The user may have moved on during the fetch; then the arrival is left to the other page's
  // call.
  if (page == GetCurrentPageScreenName()) Arrive(page);
}

Task<> SwipablePagesController::GetDataAndChangeScreen(ScreenName screenName) {
  // This reference is used again after the wait, so `pages_` must not be resized while a fetch
  // runs.
  bool& called = pages_[IndexOf(screenName)].hasScreenAPIBeenCalled;
  // A second arrival during the fetch, or after it succeeded, does not request again.
  if (std::exchange(called, true)) co_return;
  ScopeGuard failure([&] {
    called = false;
    LiftMask();
  });
  co_await fetchPage_(screenName);
  failure.Dismiss();
}

void SwipablePagesController::Arrive(ScreenName screenName) {
  Main().ChangeActiveFooter(screenName);
  if (const auto view = ViewOf(screenName); view && isMaskOn_) {
    if (screenName == ScreenName::TessilsNote) media::RestartTessilsNote(view);
    // From page 0 to page 2, 2 < 0 is false and the page comes in from the right; on the way back
    // 0 < 2 is true and it comes from the left. `Main()` must hold the new screen name by then.
    PageSlideAnimation(view, IndexOf(Main().screenName) < IndexOf(Main().previousScreenName));
  }
  LiftMask();
  if (screenName == ScreenName::Home && checkin::IsInsideGeoArea()) Main().OpenSouvenirCheckInNotificationPopupAsync();
}

void SwipablePagesController::JumpTo(int index) {
  snapScrollView->page = index;
  snapScrollView->RefreshPage(false);
}

void SwipablePagesController::LiftMask() {
  if (std::exchange(isMaskOn_, false)) FadeRawImage(0, fadeInDuration);
}

Task<> SwipablePagesController::FadeRawImage(qreal opacity, qreal seconds) {
  // Starts from the current opacity, so a fade that follows an unfinished one does not jump.
  return Tween(this, maskOpacity.Get(), opacity, seconds * 1000, Ease::Linear,
               [this](qreal value) { maskOpacity = value; });
}

Task<> SwipablePagesController::PageSlideAnimation(Ref<Item> slidingPage, bool isLeft) {
  const qreal distance = snapScrollView->width();
  // A width of 1000 at speed 4000 takes 0.25 seconds, passed as 250.
  return Tween(this, isLeft ? -distance : distance, 0.0, distance / pageSlideSpeed * 1000, Ease::Linear,
               [slidingPage](qreal x) {
                 // The page may be destroyed during the slide.
                 if (slidingPage) slidingPage->setX(x);
               });
}

// A view that goes at the end of this frame no longer counts.
Ref<BaseSceneView> SwipablePagesController::ViewOf(ScreenName screenName) const {
  for (const auto& view : Children<BaseSceneView>(GetScreenContainerFromScreenName(screenName))) {
    if (!IsDying(view)) return view;
  }
  return nullptr;
}

}  // namespace korvel::framework
