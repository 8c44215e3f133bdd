/*
 * Sets up the frame that the archive's pages share and drops a page whose tables cannot be had.
 * Pages await `AwaitTables` first and call `SetUpFrame` after it, so a failed load never gets as
 * far as wiring buttons. `DetailOpener` supplies the callback that tiles and panels run when
 * tapped.
 */
#include "archive/pages/archive_page.h"

#include "app/main_scene_presenter.h"
#include "archive/detail/archive_detail_presenter.h"
#include "archive/series/archive_series_list.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/scroll_view_utility.h"

namespace korvel::archive {
namespace {

void Discard(const Ref<ArchivePageView>& page) {
  const auto pages = Main().SwipePagesController();
  if (!page || !pages) return;
  // The controller finds pages by name, so the name is sought whose container holds this view.
  for (const ScreenName name : SwipablePagesController::swipablePageNames) {
    if (pages->GetScreenContainerFromScreenName(name).Get() == page->parentItem()) pages->DeletePage(name);
  }
}

}  // namespace

void ArchivePageView::SetUpFrame(ArchiveAssetType firstSearchTab) {
  const Ref<ChildScrollRect> scroll = frame->topScrollRect;
  if (const auto pages = Main().SwipePagesController()) scroll->SetParentScrollRect(pages->ParentScrollRect());
  frame->searchButton->Initialized(firstSearchTab, false);
  RegisterClickListener(frame->seriesButton, [] { Main().ChangeScreen<ArchiveSeriesListPresenter>(); });
  RegisterClickListener(frame->scrollTopButton, [scroll] { ScrollViewUtility::ScrollToTop(scroll); });
  // The footer's tab still scrolls through it, but its tap area would cover the bar's buttons.
  headerContorollScrollRect = scroll;
  OnCreatedOperationHeader.Subscribe(this, [this] { headerOperation->setVisible(false); });
}

Task<> AwaitTables(Ref<ArchivePageView> page) {
  // An exception from the wait leaves the coroutine before `Dismiss`, so the guard runs and the
  // exception still reaches the caller.
  ScopeGuard onFailure([page] { Discard(page); });
  co_await ArchiveDatainitializedAsync();
  onFailure.Dismiss();
}

OpenEntry DetailOpener(const Presenter& presenter) {
  // The click area is read at the tap, not when the callback is made.
  return [&presenter](ArchiveAssetType type, int id) { OpenDetailAsync(type, id, presenter.ClickArea()); };
}

}  // namespace korvel::archive
