#include "home/lists/pickup_word_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/category_tabs.h"
#include "framework/services/loading/loading_service.h"

namespace korvel::home {

Task<> HomePickupWordDialogView::AddSearchResults(DateArticles day) {
  const auto group = dateGroupTemplate.Instantiate(resultList);
  group->setVisible(false);
  co_await group->SetUpView(day, {}, {}, [this](const auto& row) { OnClickedArticleEvent.Raise(row); });
}

void HomePickupWordDialogView::ShowSearchResults(const QString& title) {
  tabTitle->SetText(title);
  const auto groups = Children(resultList);
  for (const auto& group : groups) group->setVisible(true);
  emptyState->setVisible(groups.empty());
  failedState->setVisible(false);
  LayoutNow(resultList);
}

bool HomePickupWordDialogView::IsNearEnd() const {
  return scrollSearchResults->MaxOffset().y() > 0 &&
         scrollSearchResults->VerticalNormalizedPosition() <= addArticleThresholdScrollValue;
}

Task<> HomePickupWordDialogPresenter::Initialized() {
  if (!HasAddendum()) co_return;
  view->OnClickedArticleEvent.Subscribe(view, addendum->onClickedSearchResultItem);
  FetchArticles();
  view->EachFrame([this] {
    if (view->IsNearEnd() || view->failedState->isVisible()) FetchArticles();
  });
}

Task<HomePickupWordDialogRequestData> HomePickupWordDialogPresenter::RequestPage() const {
  return Api().Request<HomePickupWordDialogRequestData>(
      ApiPaths::CategoryTabsGetArticlesByWord,
      HomePickupWordDialogFormData{
          .WordId = addendum->wordId, .Start = nextStart_, .Since = nextSince_, .Until = nextUntil_});
}

Task<> HomePickupWordDialogPresenter::FetchArticles() {
  if (building_ || !pager_.HasMore()) co_return;
  const auto building = RaiseFlag(building_);
  ScopeGuard overlay;
  ScopeGuard onFailure([this] { view->failedState->setVisible(pager_.Page() == 0); });
  const auto fetch = [this, &overlay](int) {
    overlay = ForceLoading(LoadingType::Downloading);
    return RequestPage();
  };
  const auto page = (co_await pager_.Next(view->scrollSearchResults, fetch)).result;
  onFailure.Dismiss();

  // An empty paging text cannot be sent.
  nextStart_ = page.start.isEmpty() ? std::nullopt : std::optional(page.start);
  nextSince_ = page.next_since;
  nextUntil_ = page.next_until;
  if (page.next_since.isEmpty() || page.next_until.isEmpty()) pager_.Finish();
  for (const DateArticles& day : page.articles) co_await view->AddSearchResults(day);
  view->ShowSearchResults(addendum->tabTitle);
}

Task<> OpenHomePickupWordDialog(HomePickupWordDialogAddendum addendum) {
  return DialogManager::ChangeScreen<HomePickupWordDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::home
