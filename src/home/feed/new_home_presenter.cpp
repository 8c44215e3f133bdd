#include "home/feed/new_home_presenter.h"

#include "api/bodies/category_tabs.h"
#include "api/records/notices.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "contracts/footer.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/red_mark_manager.h"
#include "home/blocks/banner_areas.h"
#include "home/blocks/each_day_area.h"
#include "home/blocks/live_video_area.h"
#include "home/blocks/pickup_article_area.h"
#include "home/blocks/recommend_area.h"
#include "home/blocks/topic_news_area.h"
#include "home/feed/home_opening.h"
#include "platform/text/text_table.h"

namespace korvel::home {

namespace {

// A failed step ends the opening there: a push link that fails leaves the reminders for the next opening.
Task<> RunOpening(std::shared_ptr<HomeOpening> opening) {
  co_await opening->InitPushService();
  co_await opening->InitNotificationService();
}

}  // namespace

Task<> OpenHome(std::shared_ptr<HomeAddendum> addendum) { return Main().ChangeScreen<NewHomePresenter>(addendum); }

Task<> NewHomePresenter::Initialized() {
  const auto self = Shared(this);
  view->InitializedHeader([] { TransitionToAnnouncementList(); }, OnClickProductCalendar,
                          OnUpdateNewsCategoriesAction());
  view->UpdatePullScreenAction = [self] { return self->RefreshByPull(); };
  view->OnScrollMiddleReached.Subscribe(this, &NewHomePresenter::PrefetchPage);
  view->OnScrollBottomReached.Subscribe(this, &NewHomePresenter::AttachPage);

  // Without its feed the screen opens no notification's article and no popup, but still gets its tabs, so that the
  // user can pull to try again.
  if (co_await CarryOnAfter(CreateHomeChild(AppModel().HomesArticles()))) {
    view->SetNewsInfoCount(model_.HomeArticlesData.result.new_info_count);
    co_await CarryOnAfter(RunOpening(std::make_shared<HomeOpening>(view, model_.HomeArticlesData.result.info_pop_ups)));
  }
  SetupSchebuleBanners();
  co_await InitCategories(view->homeCategoryScroll);

  checkin::CheckNowLocation();
  if (checkin::IsInsideGeoArea()) Main().OpenSouvenirCheckInNotificationPopupAsync();
}

void NewHomePresenter::RefreshFooterBadges(const HomesArticlesRequestData& answer) {
  Main().SetFooterTessilsNoteNew(RedMarkManager::Ensure().Check(RedMarkType::TessilsNoteNew));
  Main().SetNewEventsIdFooterEventsButton(SettingsStore::IsNewEventId(answer.result.event_id));
}

Task<> NewHomePresenter::CreateHomeChild(std::shared_ptr<HomesArticlesRequestData> requestData) {
  const Owner turn = build_.Begin();
  const auto overlay = ForceLoading(LoadingType::Downloading);
  if (!requestData) {
    requestData = std::make_shared<HomesArticlesRequestData>(
        co_await Within(turn, Accepted(RequestAsync<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate))));
  }
  AppModel().SetHomesArticles(requestData);
  Main().SetTessilsNoteUI();
  LoadingService::Instance().StartForceLoading(LoadingType::Connecting);

  co_await ShowFeed(turn, kHomeTab, HomeModel(*requestData),
                    {std::make_shared<RecommendAreaPresenter>(), std::make_shared<PickupBannerAreaPresenter>(),
                     std::make_shared<PickupArticleAreaPresenter>(), std::make_shared<LiveVideoAreaPresenter>(),
                     std::make_shared<TopicNewsAreaPresenter>()});
}

Task<> NewHomePresenter::UpdateCategory(int categoryId) {
  const Owner turn = build_.Begin();
  const auto overlay = ForceLoading(LoadingType::Downloading);
  Main().FooterShowHideScheduleBanner(false);
  const auto answer = co_await Within(
      turn, Accepted(RequestAsync<HomesCategroizedNewsRequestData>(
                ApiPaths::CategoryTabsGetArticles, HomesGetCategorizedNewsFormData{.TabId = categoryId})));
  co_await ShowFeed(turn, categoryId, HomeModel(answer), {});
}

// Replaces the feed by `features` and the days of `model`.
Task<> NewHomePresenter::ShowFeed(Owner turn, int categoryId, HomeModel model, Blocks features) {
  const auto days = std::make_shared<EachDayAreaPresenter>(categoryId);
  Blocks blocks = std::move(features);
  blocks.push_back(days);
  std::vector<Task<>> loads;
  for (const auto& block : blocks) loads.push_back(block->InitializedPresenter(model.HomeArticlesData));
  co_await Within(turn, WhenAll(loads));

  pager_.Reset();
  isCreatingEachDayArea_ = false;
  model_ = std::move(model);
  shownCategoryId_ = categoryId;
  eachDayAreaPresenter_ = days;
  homeArticlePresenters_.clear();
  view->AllChildViewDestroy();
  for (const auto& block : blocks) {
    block->SetParentView(view->homeMainScrollerDelegate);
    // Only the home feed spreads read marks.
    const auto articles = std::dynamic_pointer_cast<IHomeArticlePresenter>(block);
    if (!articles || categoryId != kHomeTab) continue;
    articles->BrowsedArticleEvent.Subscribe(this, &NewHomePresenter::OnBrowsedArticle);
    homeArticlePresenters_.push_back(articles);
  }
  view->InitializedScroller(categoryId != kHomeTab);
}

Task<> NewHomePresenter::RefreshByPull() {
  if (!categoriesModel_) co_return;
  const auto noMascot = HideMascot();
  co_await ShowCurrentCategory();
}

void NewHomePresenter::OnBrowsedArticle(int id) const {
  for (const auto& block : homeArticlePresenters_) block->SetBrowseArticle(id);
}

Task<HomeModel> NewHomePresenter::RequestArticles() {
  if (shownCategoryId_ == kHomeTab) {
    co_return HomeModel(
        co_await RequestAsync<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate, model_.NextPageForm()));
  }
  co_return HomeModel(co_await RequestAsync<HomesCategroizedNewsRequestData>(ApiPaths::CategoryTabsGetArticles,
                                                                             model_.NextPageForm(shownCategoryId_)));
}

Task<> NewHomePresenter::PrefetchPage() {
  if (IsReachedTail() || isRequestEachDayArea_ || isCreatingEachDayArea_ || isNextCategoriesRequested_) co_return;
  const auto requesting = RaiseFlag(isRequestEachDayArea_);
  model_ = co_await pager_.Next(view->scrollViewContent, [this](int) { return RequestArticles(); });
  isCreatingEachDayArea_ = true;
  co_await eachDayAreaPresenter_->AddEachDayHomeArticlesRequestData(model_.HomeArticlesData);
}

Task<> NewHomePresenter::AttachPage() {
  if (isAttaching_) co_return;
  const auto attaching = RaiseFlag(isAttaching_);
  if (isRequestEachDayArea_) co_await WaitUntil(view, [this] { return !isRequestEachDayArea_; });
  if (!std::exchange(isCreatingEachDayArea_, false)) co_return;
  eachDayAreaPresenter_->SetParentView(view->homeMainScrollerDelegate);
  view->ReloadHomeMainScroller();
}

Task<> NewHomePresenter::OnUpdateArticlesForReloadAsync() {
  co_await ShowCurrentCategory();
  if (shownCategoryId_ == kHomeTab) SetupSchebuleBanners();
}

void NewHomePresenter::MarkCurrentCategory() const {
  if (const auto* shown = categoriesModel_->GetCategory(shownCategoryId_)) view->SetCategoriesHeader(shown->Name);
  TabbedHomePresenter::MarkCurrentCategory();
}

void NewHomePresenter::OnClickProductCalendar() {
  footer::OnClickBanner({.type = OnClickType::PickupWebBanner, .link_url = GetText("ScheduleURL")});
}

Task<> NewHomePresenter::UpdateInfoCount() {
  if (Main().screenName != ScreenName::Home) co_return;
  const auto answer = co_await Accepted(RequestAsync<HomesIsNewInfoRequestData>(ApiPaths::HomesIsNewInfo));
  view->SetNewsInfoCount(answer.result.new_info_count);
}

void NewHomePresenter::SetupSchebuleBanners() const {
  const HomesArticlesResultData& page = model_.HomeArticlesData.result;
  if (SettingsStore::GetDaysSinceLastClosedScheduleBanner() < 1 || page.schedule_banners.empty()) {
    Main().SetFooterScheduleBannerInactive();
  } else {
    Main().SetUpFooterScheduleBanner(page.schedule_banners, page.show_beginner_banner);
  }
}

}  // namespace korvel::home
