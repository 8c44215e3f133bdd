#include "home/feed/tabbed_home_presenter.h"

#include "api/api_request_manager.h"
#include "app/main_scene_presenter.h"
#include "contracts/home.h"
#include "contracts/notices.h"
#include "framework/shared/refusal.h"

namespace korvel::home {

Task<bool> TabbedHomePresenter::InitCategories(Ref<HomeCategoryScrollView> pullSwitch) {
  pullSwitch_ = pullSwitch;
  pullSwitch->RefreshAction = std::bind_front(&TabbedHomePresenter::OnSnapScroll, Shared(this));
  co_await CarryOnAfter(SetupCategories(false));
  if (categoriesModel_) co_return true;
  co_await ApplyCategories({}, false);
  co_return false;
}

Task<> TabbedHomePresenter::SetupCategories(bool isScrollBottom) {
  const auto answer = co_await Accepted(Api().Request<NewsCategoryGetListRequestData>(ApiPaths::CategoryTabsGetList));
  co_await ApplyCategories(answer.result, isScrollBottom);
}

Task<> TabbedHomePresenter::ApplyCategories(NewsCategoryGetListResultData result, bool isScrollBottom) {
  const auto previous = categoriesModel_;
  CreateModel(result);
  if (const auto tab = previous ? categoriesModel_->TabToReload(*previous) : std::nullopt) {
    categoriesModel_->CurrentCategoryId = *tab;
    co_await CarryOnAfter(OnUpdateArticlesForReloadAsync());
  }
  Main().SetupFooterCategory(categoriesModel_, std::make_shared<NewsCategoryListAddendum>(NewsCategoryListAddendum{
                                                   .result = result,
                                                   .onUpdateNewsCategories = OnUpdateNewsCategoriesAction(),
                                                   .IsSetupScrollButton = isScrollBottom}));
  MarkCurrentCategory();
}

// The footer keeps these callbacks beyond the screen's life, so they hold it weakly.
void TabbedHomePresenter::CreateModel(const NewsCategoryGetListResultData& result) {
  const int current = categoriesModel_ ? categoriesModel_->CurrentCategoryId : kHomeTab;
  categoriesModel_ = std::make_shared<CategoriesModel>(result);
  categoriesModel_->CurrentCategoryId = current;
  categoriesModel_->OnClickedCategoryButtonFunc = [home = std::weak_ptr(Shared(this))](int categoryId) {
    return home.expired() ? Completed() : home.lock()->OnClickCategoryButton(categoryId);
  };
}

AsyncAction TabbedHomePresenter::OnUpdateNewsCategoriesAction() {
  return [home = std::weak_ptr(Shared(this))] {
    return home.expired() ? Completed() : home.lock()->SetupCategories(true);
  };
}

Task<> TabbedHomePresenter::ShowCurrentCategory() {
  const ScopeGuard settle([this] {
    if (categoriesModel_->GetCategory(shownCategoryId_)) categoriesModel_->CurrentCategoryId = shownCategoryId_;
    MarkCurrentCategory();
  });
  co_await (categoriesModel_->IsCurrentNoCategorized() ? UpdateHome()
                                                       : UpdateCategory(categoriesModel_->CurrentCategoryId));
}

Task<> TabbedHomePresenter::OnClickCategoryButton(int categoryId) {
  if (categoryId == shownCategoryId_ || isCategoryTabClicked_) co_return;
  const auto clicked = RaiseFlag(isCategoryTabClicked_);
  if (!CanSwitch()) co_await WaitUntil(BaseView(), [this] { return CanSwitch(); });
  co_await SlideToCategory(categoryId);
}

bool TabbedHomePresenter::OnSnapScroll(bool isLeft) {
  if (!CanSwitch()) return false;
  const int target = categoriesModel_->IndexOf(categoriesModel_->CurrentCategoryId) + (isLeft ? -1 : 1);
  if (target < 0 || target >= std::ssize(categoriesModel_->Categories)) return false;
  Main().SetupChoiceButton(target);
  SlideToCategory(categoriesModel_->Categories[target].Id);
  return true;
}

Task<> TabbedHomePresenter::SlideToCategory(int categoryId) {
  const auto switching = RaiseFlag(isNextCategoriesRequested_);
  const ScopeGuard end([this] {
    pullSwitch_->EndRefreshing();
    // The footer may have marked a tab whose tap came too soon to count.
    MarkCurrentCategory();
  });
  const int previousId = std::exchange(categoriesModel_->CurrentCategoryId, categoryId);
  co_await Main().FakeScrollMove([this] { return ShowCurrentCategory(); },
                                 categoriesModel_->IndexOf(categoryId) < categoriesModel_->IndexOf(previousId));
}

void TabbedHomePresenter::MarkCurrentCategory() const {
  pullSwitch_->SetupScroll(categoriesModel_.get());
  Main().SetupChoiceButton(categoriesModel_->IndexOf(categoriesModel_->CurrentCategoryId));
  if (Main().screenName == ScreenName::Home) Main().FooterShowHideScheduleBanner(shownCategoryId_ == kHomeTab);
}

Task<bool> TabbedHomePresenter::CarryOnAfter(Task<> step) {
  const bool succeeded = co_await Succeeds(step);
  if (!BaseView() || (!succeeded && Main().screenName != ScreenName::Home)) throw Cancelled();
  co_return succeeded;
}

Task<> TabbedHomePresenter::TransitionToAnnouncementList(Action closeAction) {
  auto answer = co_await Accepted(Api().Request<HomesGetInfosRequestData>(ApiPaths::HomesGetInfos));
  notices::AdjustGetInfosResult(answer.result);
  notices::OpenAnnouncementListDialog({.announcementsData = answer.result, .closeAction = closeAction});
}

}  // namespace korvel::home
