/*
 * Sets up four blocks of the home feed on a scroller, then lets one button refresh them and
 * another append day blocks. `Initialized` wires the view and starts `CreateChild`, which logs in
 * before it requests the first page. That page is kept in `firstPage_`, from which the form for
 * the following page is made.
 */
#include "legacy/harness/operation_check.h"

#include "framework/services/loading/loading_service.h"
#include "home/blocks/live_video_area.h"
#include "home/blocks/pickup_article_area.h"
#include "home/blocks/recommend_area.h"
#include "home/blocks/topic_news_area.h"
#include "home/categories_model.h"
#include "start/stops/start_stops.h"

namespace korvel::legacy {

// The client is made at the first call and then shared by the login and each `RequestAsync`.
ApiRequestManager& OperationCheckPresenter::Client() {
  static const auto api = std::make_shared<ApiRequestManager>();
  return *api;
}

Task<HomesArticleDetailsResultData> OperationCheckPresenter::GetArticleDetail(int id) {
  const auto answer = co_await RequestAsync<HomesArticleDetailsRequestData>(
      ApiPaths::HomesGetArticleDetails, HomesGetArticleDetailsFormData{.ArticleId = id, .ClickArea = "Operation"});
  co_return answer.result;
}

void OperationCheckPresenter::OpenArticleDialog(articles::HomeArticleWebDetailsAddendum addendum) {
  articles::OpenArticle(std::make_shared<articles::HomeArticleWebDetailsAddendum>(std::move(addendum)));
}

void OperationCheckPresenter::Initialized(const Ref<OperationCheckView>& view) {
  view_ = view;
  view->Keep(shared_from_this());
  eachDayAreaPresenter_ = std::make_shared<home::EachDayAreaPresenter>(home::CategoriesModel::NO_CATEGORY_ID);
  RegisterClickListener(view->modifyButton, this, &OperationCheckPresenter::ModifyChildPresenters);
  RegisterClickListener(view->addButton, this, &OperationCheckPresenter::AddEachDayPresenters);
  CreateChild();
}

Task<> OperationCheckPresenter::DebugLoginAsync() {
  ScopeGuard overlay = ForceLoading(LoadingType::Downloading);
  const auto login = co_await Client().Login();
  if (!login) throw HandledError("the login has failed");
  // The overlay would cover the dialog's buttons.
  overlay.Release();
  // This status comes with a login reply, so it is not the failure thrown above. Once the dialog
  // is done, `CreateChild` goes on to load the page.
  if (login->result_status == ApiResultStatus::GUID_NOT_EXIST) co_await start::ShowWithdrawalDialog();
}

Task<> OperationCheckPresenter::CreateChild() {
  co_await DebugLoginAsync();
  const auto overlay = ForceLoading(LoadingType::Downloading);
  firstPage_ = home::HomeModel(co_await RequestAsync<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate));
  presenters_ = {std::make_shared<home::RecommendAreaPresenter>(), std::make_shared<home::PickupArticleAreaPresenter>(),
                 std::make_shared<home::LiveVideoAreaPresenter>(), std::make_shared<home::TopicNewsAreaPresenter>()};
  // The blocks are filled one after another, each before it gets the scroller, and the list is
  // reloaded once at the end.
  for (const auto& block : presenters_) {
    co_await block->InitializedPresenter(firstPage_.HomeArticlesData);
    block->SetParentView(view_->homeEnhancedScroller);
  }
  view_->InitializedEnhancedScroll();
}

Task<> OperationCheckPresenter::ModifyChildPresenters() {
  // The new page is not stored, so the add button still continues from the page that `CreateChild`
  // loaded.
  const auto page = co_await RequestAsync<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate);
  for (const auto& block : presenters_) block->Modify(page);
}

// With an empty start the form is empty too, which is the request `CreateChild` makes for the
// first page.
Task<HomesArticlesRequestData> OperationCheckPresenter::GetArticles2() const {
  return RequestAsync<HomesArticlesRequestData>(
      ApiPaths::HomesGetArticlesByDate,
      firstPage_.ArticleStart().isEmpty() ? IFormData() : IFormData(firstPage_.NextPageForm()));
}

Task<> OperationCheckPresenter::AddEachDayPresenters() {
  co_await eachDayAreaPresenter_->AddEachDayHomeArticlesRequestData(co_await GetArticles2());
  eachDayAreaPresenter_->SetParentView(view_->homeEnhancedScroller);
  view_->homeEnhancedScroller->list->Extend();
}

}  // namespace korvel::legacy
