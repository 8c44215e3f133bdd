/*
 * Shows the home feed or one category tab as a list of days and extends it page by page.
 * `Initialized` gets the feed and the tabs, then runs `Opening` for what follows the start. Each
 * rebuild passes through `StartContent`, which ends the work of the old content, and then
 * `InitArticlesByDate`, which also adds the later pages out of `requestData_`. Taps on articles
 * lead through `ExecuteArticleOpenAction` to `FetchArticleDetails`, with `MarkRead` handed along
 * to restyle the rows.
 */
#include "legacy/home/home_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/kpis.h"
#include "api/kpi_log_service.h"
#include "api/records/kpis.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "articles/article_navigation.h"
#include "contracts/archive.h"
#include "contracts/articles.h"
#include "contracts/checkin.h"
#include "framework/device/log_utility.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"
#include "home/feed/home_opening.h"
#include "legacy/home/home_links.h"

namespace korvel::legacy {
namespace {

// The rest after a failed load.
constexpr double kFailurePauseMs = 1000;
// The `place` of a banner that belongs in the footer.
constexpr int kSchedulePlace = 1000;

bool IsWordBanner(const HomesBanner& banner) { return banner.type == OnClickType::PickupWordBanner; }

// Pairs a day's articles with the movies of the same date. A day without movies gives an empty
// optional.
std::optional<DateMovies> MoviesOf(const DateArticles& day, const HomesArticlesResultData& res) {
  const auto found = std::ranges::find(res.date_movies, day.date, &DateMovies::date);
  return found == res.date_movies.end() ? std::nullopt : std::optional(*found);
}

// Works on its own copy of the banners, since it drops those meant for other places. A banner
// closed less than one day ago stays hidden: a count of 0 hides it, a count of 1 shows it again.
void SetUpScheduleBanner(std::vector<HomesBanner> banners) {
  std::erase_if(banners, [](const HomesBanner& banner) { return banner.place != kSchedulePlace; });
  if (banners.empty() || SettingsStore::GetDaysSinceLastClosedScheduleBanner() < 1) {
    Main().SetFooterScheduleBannerInactive();
  } else {
    // Without a stored feed the beginner banner counts as off.
    const auto& feed = AppModel().HomesArticles();
    Main().SetUpFooterScheduleBanner(banners, feed && feed->result.show_beginner_banner);
  }
}

QString IgnoredTypeText(OnClickType type) {
  static const std::map<OnClickType, QString> kNames{{OnClickType::OpenInWebView, "OpenInWebView"},
                                                     {OnClickType::OpenInWebBrowser, "OpenInWebBrowser"},
                                                     {OnClickType::GoSceneArchive, "GoSceneArchive"}};
  return kNames.contains(type) ? Format("OnClickType.{0} Action not implemented.", kNames.at(type))
                               : "article.type value doesn't correspond to an implemented case.";
}

}  // namespace

// Here the notices do not wait for the account's settings, and follow a notification's article once no dialog is left.
// A failed request of the push link or of the reminders ends the steps after it, notices included.
class HomePresenter::Opening : public home::HomeOpening {
 public:
  // The pop-ups are read from `requestData_` here, so the first feed must be in place before this
  // object is made. The stored pointer keeps the screen's presenter alive as long as the opening.
  explicit Opening(std::shared_ptr<HomePresenter> screen)
      : HomeOpening(screen->view, screen->requestData_.HomeArticlesData.result.info_pop_ups), presenter_(screen) {}

  Task<> Run() {
    co_await InitPushService();
    co_await InitNotificationService();
  }

 private:
  Task<bool> FetchArticleDetails(int articleId) override {
    co_await presenter_->FetchArticleDetails(articleId, NewArrivalText);
    // Subscribed once the article's fetch and opening have come through without an exception. The
    // handler owns this object, which may outlive `Run` until the article is closed.
    presenter_->view->ObserveArticleClosedByNotification.Subscribe(
        presenter_->view, [self = Shared(this)] { self->PreExecuteForHome(); });
    co_return true;
  }
  Task<> ReportPushOpened(QString pushId) override {
    co_await Api().Request<KPIsOpenPushNoticeRequestData>(ApiPaths::KPIsOpenPushNotice,
                                                          KPIsOpenPushNoticeFormData{.PushId = pushId});
  }
  // With no article to wait for, the step that otherwise follows its closing runs at once.
  Task<> OpenWithoutLink() override {
    PreExecuteForHome();
    return RestoreNotifications();
  }
  ScopeGuard CoverNotice() const override { return ForceLoading(); }

  std::shared_ptr<HomePresenter> presenter_;
};

// The order matters: the first feed is shown before the reload and tail handlers are attached, and
// the tabs must be there before the opening steps begin. The guard ends the loading overlay on
// every way out, the early return and exceptions included.
Task<> HomePresenter::Initialized() {
  // The screen before this one may have handed its overlay on.
  const ScopeGuard overlay([] { LoadingService::Instance().EndForceLoading(); });
  // Loaded before any row is built, and released again in `OnDestroy`.
  co_await home::ArticleLabelSpriteManage::Load();
  InitClickObservers();
  co_await InitAddendum();
  view->OnUpdateArticlesEvent = std::bind_front(&HomePresenter::OnUpdateArticlesForReload, Shared(this));
  view->OnScrollReachedTailEvent.Subscribe(this, &HomePresenter::ScrollReachedTail);
  archive::StartDownloadingArchiveAssetAsync();

  // Without its tabs the screen opens no further: no push link, reminder or notice follows.
  if (!co_await InitCategories(view->homeCategoryScroll)) co_return;
  const auto opening = std::make_shared<Opening>(Shared(this));
  co_await CarryOnAfter(opening->Run());
}

void HomePresenter::OnDestroy() {
  home::ArticleLabelSpriteManage::Unload();
  TypedPresenter::OnDestroy();
}

void HomePresenter::InitClickObservers() {
  view->RegisterOnClickNotifications([] { TransitionToAnnouncementList(CheckNotificationIsNew); });
  view->RegisterOnClickProductCalendar(OnClickProductCalendar);
  view->RegisterOnClickRelatedServices(checkin::OpenToolLinksDialog);
}

Task<> HomePresenter::InitAddendum() {
  // An addendum alone is not enough: if the app holds no feed, the one passed in is replaced by a
  // fetched one. Without an addendum, a stored feed is taken with no request.
  if (!HasAddendum() || !AppModel().HomesArticles()) *addendum = co_await FetchHomeData(false);
  // Null here means that the fetch failed and no earlier feed was stored.
  if (addendum->reqData) {
    InitView(addendum->reqData);
  } else {
    LogUtility::PrintWarning(this, "InitAddendum", "No HomeAddendum received. Cannot proceed.");
    view->ShowUnavailable();
  }
}

// A failed request is not visible in the result as long as an older feed exists, because the
// return value is read from the app's model and not from the answer. After a forced fetch that
// fails, the caller gets the earlier feed, one second later.
Task<home::HomeAddendum> HomePresenter::FetchHomeData(bool force) {
  if (force || !AppModel().HomesArticles()) {
    LogUtility::Log("HomePresenter.FetchHomeData: API call started...");
    const auto answer =
        co_await Attempt(Accepted(Api().Request<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate)));
    if (answer) {
      AppModel().SetHomesArticles(std::make_shared<HomesArticlesRequestData>(*answer));
      Main().SetNewEventsIdFooterEventsButton(SettingsStore::IsNewEventId(answer->result.event_id));
      LogUtility::Log("HomePresenter.FetchHomeData: API call finished.");
    } else {
      // The caller waits through this pause too, which spaces out repeated attempts.
      co_await Delay(kFailurePauseMs);
    }
  }
  Main().SetTessilsNoteUI();
  co_return home::HomeAddendum{.reqData = AppModel().HomesArticles()};
}

void HomePresenter::RemoveBookElements(HomesArticlesResultData& res) {
  // Articles are held by pointer and banners by value, so the banners are passed by address to fit
  // the same test.
  const auto isBook = [](const auto& article) { return article->type == OnClickType::OpenBook; };
  std::erase_if(res.banners, [&](const HomesBanner& banner) { return isBook(&banner); });
  std::erase_if(res.articles.top, isBook);
  for (DateArticles& day : res.articles.date_articles) std::erase_if(day.articles, isBook);
}

// Without a categories model there is no current tab to ask for, so the home feed is reloaded.
Task<> HomePresenter::OnUpdateArticlesForReload() { return categoriesModel_ ? ShowCurrentCategory() : UpdateHome(); }

Task<> HomePresenter::UpdateHome() {
  const auto feed = (co_await load_.Await(FetchHomeData(true))).reqData;
  // Reached with null only if no feed was ever stored, since a failed fetch falls back on the old
  // one. The throw comes before anything is cleared.
  if (!feed) throw HandledError("there is no home feed to show");
  DialogManager::Instance().DestoryDialogHistory();
  InitView(feed);
}

Task<> HomePresenter::UpdateCategory(int categoryId) {
  LogUtility::Log(Format("CALL<FetchCategorizedNewsInitialData> Form: TabId={0}", categoryId));
  const auto answer = co_await load_.Await(Accepted(Api().Request<HomesCategroizedNewsRequestData>(
      ApiPaths::CategoryTabsGetArticles, HomesGetCategorizedNewsFormData{.TabId = categoryId})));
  // This sets `shownCategoryId_`, which `InitArticlesByDate` reads to choose between tab and home
  // endings, so it must come first.
  StartContent(categoryId, home::HomeModel(answer));
  // A tab missing from the model gets no header, but its articles are still listed.
  if (const auto* tab = categoriesModel_->GetCategory(categoryId)) {
    view->SetUpCategorizedNewsHeader(tab->Name, answer.result.articles.empty());
  }
  InitArticlesByDate();
}

void HomePresenter::StartContent(int categoryId, home::HomeModel page) {
  // Renewed before anything is cleared, so that a build or page request still waiting for the old
  // content cannot add its rows to the new one.
  content_.Renew();
  if (const auto& feed = AppModel().HomesArticles()) view->SetTagNotificationAlertEnabled(feed->result.is_new);
  view->ClearAllContent();
  shownCategoryId_ = categoryId;
  requestData_ = std::move(page);
  articlesList_.clear();
  mainArticles_ = nullptr;
  rankingArticlesPresenterList_.clear();
  // The count starts again with the list, so the first new day looks for the banner with place 1.
  bannerIndex_ = 0;
}

void HomePresenter::InitView(const std::shared_ptr<HomesArticlesRequestData>& feed) {
  HomesArticlesResultData& res = feed->result;
  // Edits the feed through the shared pointer, so whoever else holds it sees it without books as
  // well. It comes before the copy into `requestData_` and before any block reads the lists.
  RemoveBookElements(res);
  StartContent(kHomeTab, home::HomeModel(*feed));
  view->SetTagNotificationAlertEnabled(res.is_new);

  if (!res.articles.top.empty()) mainArticles_ = view->SetUpMainArticles(res.articles.top, ArticleTap(RecommendText));
  // Place 1 can be held by a word banner and an ordinary one at once. The word banner is taken
  // here, and `InitArticlesByDate` passes over it, leaving the ordinary one for the first day.
  const auto word =
      std::ranges::find_if(res.banners, [](const auto& banner) { return banner.place == 1 && IsWordBanner(banner); });
  if (word != res.banners.end()) {
    const auto onRow = RowTap(PickupWordBannerText, "OnClickPickupWorldBannerArticle Thumbnail ListItem");
    view->SetUpHomePickupWordBanner(*word, [onRow](int wordId, const QString& title) {
      home::OpenHomePickupWordDialog({.wordId = wordId, .onClickedSearchResultItem = onRow, .tabTitle = title});
    });
  }
  if (!res.articles.campaigns.empty()) view->SetUpKYACampaignItems(res.articles.campaigns, ArticleTap(PickUpText));
  view->SetUpLiveMovies(res, FetchMovieDetailsAndRedirect);
  if (!res.articles.rankings.empty()) InitArticlesRanking(res.articles.rankings);
  // Not awaited: the days may still be arriving when this returns, and `lockUpdateArticles_` keeps
  // paging away until they are in.
  InitArticlesByDate();
}

// Shows at most `MaxRankingArticlesNum` entries, each with the rank it was placed at. The row
// presenters are kept in a list because `MarkRead` needs them later.
void HomePresenter::InitArticlesRanking(const PlacedList<std::shared_ptr<Rankings>>& rankings) {
  const auto ranking = view->SetupArticlesRanking();
  ranking->OnClickedMoreViewButton([] { home::OpenHomeArticlesRankingDialog(); });
  for (const auto& [rank, article] : EntriesInPlace(rankings, MaxRankingArticlesNum)) {
    const auto row = std::make_shared<home::HomeArticlesRankingItemPresenter>();
    row->SetupArticlePresenter(ranking->InstantiateRankingItem(), *article, rank);
    rankingArticlesPresenterList_.push_back(row);
  }
}

Task<> HomePresenter::InitArticlesByDate() {
  // Taken before the first wait, so it stands for the content this build began with. Read after a
  // wait, `content_` might already belong to the next one.
  const Owner content = content_;
  // Already set when paging calls this, but not on a first build. A build cut off by a rebuild
  // never gets to the release at the end; the build that replaces it sets the lock and releases it
  // itself.
  lockUpdateArticles_ = true;
  // A copy, for two reasons: the filter must not touch the page that paging reads its next form
  // from, and the loop holds references across waits during which `requestData_` may be replaced.
  HomesArticlesResultData res = requestData_.HomeArticlesData.result;
  RemoveBookElements(res);

  for (const DateArticles& day : res.articles.date_articles) {
    const auto rows =
        co_await Within(content, view->SetUpArticlesByDate(day, MoviesOf(day, res), res.channel_master,
                                                           RowTap(NewArrivalText, "OnClickArticle Thumbnail ListItem"),
                                                           home::EachDayMovieAreaPresenter::OnClickedMovie));
    articlesList_.insert(articlesList_.end(), rows.begin(), rows.end());
    // The count goes up in the capture, thus once per day and not once per banner compared. It
    // runs on over the pages: after a first page of three days, the first day of the second page
    // looks for place 4. Days without a banner count as well.
    const auto banner = std::ranges::find_if(res.banners, [place = ++bannerIndex_](const HomesBanner& candidate) {
      return candidate.place == place && !IsWordBanner(candidate);
    });
    if (banner != res.banners.end()) view->SetUpDateBlockBanner(*banner, OnClickBanner);
  }

  // On a tab the link to related services needs both a non-empty start and the last page. On the
  // home feed, a page without days leaves the footer's banner as it was.
  if (shownCategoryId_ != kHomeTab) {
    DialogManager::Instance().SetupDisplayName(GetCategoriesTypeName(), true);
    view->SetRelatedServicesLinkAtListTails(!res.start.isEmpty() && IsReachedTail());
  } else if (!res.articles.date_articles.empty()) {
    SetUpScheduleBanner(res.banners);
  }
  lockUpdateArticles_ = false;
}

// Fetches and appends the next page. It does nothing while days are being added, after the last
// page, or while a dialog, the footer menu or another screen is in front.
Task<> HomePresenter::ScrollReachedTail() {
  if (lockUpdateArticles_ || IsReachedTail()) co_return;
  const DialogManager& dialogs = DialogManager::Instance();
  if (!dialogs.IsNoDialog() || Main().IsFooterMenuOpen() || Main().screenName != ScreenName::Home) co_return;

  const Owner content = content_;
  // Set before the request, so that further tail events during the wait return at the first check.
  lockUpdateArticles_ = true;
  if (auto page = co_await Attempt(Within(content, RequestNextPage()))) {
    requestData_ = std::move(*page);
    co_await InitArticlesByDate();
    if (shownCategoryId_ == kHomeTab) view->SetRelatedServicesLinkAtListTails(IsReachedTail());
    // The lock is not released here because `InitArticlesByDate` has done so.
    co_return;
  }
  // After a failure the lock is held through the pause. `requestData_` is unchanged, so the next
  // tail event asks for the same page again.
  co_await IdleDelay(content, kFailurePauseMs);
  // Asking again as soon as the error's dialog has closed would only bring it back.
  if (!dialogs.IsNoDialog()) co_await Within(content, NextRaise(view, view->scrollViewContent->OnScrolled));
  lockUpdateArticles_ = false;
}

// Both requests build their form from the page last received, so `requestData_` may change only
// once the answer is there. A tab's form also carries its id.
Task<home::HomeModel> HomePresenter::RequestNextPage() {
  if (shownCategoryId_ == kHomeTab) {
    co_return home::HomeModel(co_await Accepted(Api().Request<HomesArticlesRequestData>(
        ApiPaths::HomesGetArticlesByDate, requestData_.NextPageForm(), PagingLoad())));
  }
  LogUtility::Log(
      Format("<color=yellow>CALL<OnUpdateCategorizedArticlesForScroll> Form: TabId={0}</color>", shownCategoryId_));
  LogUtility::Log(Format("<color=yellow>  ┗ Form: {0} ～ {1}</color>", requestData_.ArticleNextUtil(),
                         requestData_.ArticleNextSince()));
  co_return home::HomeModel(co_await Accepted(Api().Request<HomesCategroizedNewsRequestData>(
      ApiPaths::CategoryTabsGetArticles, requestData_.NextPageForm(shownCategoryId_), PagingLoad())));
}

// The handler shares ownership of the presenter. It binds `place` as a bare pointer, so the text
// must outlive it, as a string literal does.
ArticleAction HomePresenter::ArticleTap(const char* place) {
  return std::bind_front(&HomePresenter::ExecuteArticleOpenAction, Shared(this), place);
}

// The article is read from the row at the time of the tap, not when the handler is made.
// `logIdentifier` is held as a pointer and must outlive the handler too.
home::ArticleBlockView::OnClick HomePresenter::RowTap(const char* place, const char* logIdentifier) {
  return [open = ArticleTap(place), logIdentifier](const Ref<home::ArticleBlockView>& row) {
    LogUtility::Print(typeid(HomePresenter), logIdentifier,
                      Format("Clicked article '{0}' from the thumb list.", row->article->title));
    open(*row->article);
  };
}

void HomePresenter::ExecuteArticleOpenAction(const char* place, const HomesArticle& article) {
  switch (article.type) {
    case OnClickType::OldAPI:
    case OnClickType::OpenLimitedArticle:
    case OnClickType::OpenByHTML:
      // `MarkRead` is only bound to the id here and passed on. The tap itself changes no row.
      FetchArticleDetails(article.article_id, place,
                          std::bind_front(&HomePresenter::MarkRead, Shared(this), article.article_id));
      break;
    case OnClickType::OpenBook:
      GoBookErrorMessage();
      break;
    case OnClickType::OpenMovie:
      GoToVideo(article.link_id);
      break;
    // Types without a case are logged and open nothing.
    default:
      LogUtility::Print(this, "ExecuteArticleOpenAction: " + IgnoredTypeText(article.type), {});
  }
}

// `place` is a `QString` by value, so the coroutine owns its text across the wait.
Task<> HomePresenter::FetchArticleDetails(int articleId, QString place, Action markVisited) {
  LogUtility::Print(this, "FetchArticleDetails", Format("getting details for article with id {0}", articleId));
  // The text decides two things: the flag in the request and the extra report after the reply.
  const bool isRecommend = place == RecommendText;
  const auto details =
      co_await articles::FetchArticle({.ArticleId = articleId,
                                       .IsRecommend = isRecommend,
                                       .ClickArea = Main().GetScreenName(GetCategoriesTypeName()) + place});
  LogUtility::Print(this, "FetchArticleDetails", "Finished API call.. Switching to Web Details...");
  // Reported after the fetch because the URL is part of the details.
  if (isRecommend) {
    KPIUtility::ReportKPITransition(KPIUtility::TransitionType::RecommendedArticleDetailsLink, articleId, details.url);
  }

  const auto opened = std::make_shared<articles::HomeArticleWebDetailsAddendum>();
  opened->articleDetails = details;
  opened->articleId = articleId;
  opened->markVisited = std::move(markVisited);
  co_await articles::OpenArticle(opened);
}

// Gives an empty text for the home feed and, for example, "Categories_7" for tab 7. It serves both
// the display name and the click area of article requests.
QString HomePresenter::GetCategoriesTypeName() const {
  return shownCategoryId_ == kHomeTab ? QString() : Format("Categories_{0}", shownCategoryId_);
}

// The same article can stand in the main block, the list and the ranking at once, so no loop stops
// at its first match.
void HomePresenter::MarkRead(int articleId) const {
  if (mainArticles_) mainArticles_->SetBrowseArticle(articleId);
  for (const auto& row : articlesList_) {
    // The list holds references to views, which are tested for null before use.
    if (row && row->Id() == articleId) row->SetVisitedStyle(true);
  }
  for (const auto& row : rankingArticlesPresenterList_) {
    if (row->ArticleId() == articleId) row->SetVisitedStyle(true);
  }
}

}  // namespace korvel::legacy
