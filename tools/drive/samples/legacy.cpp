/*
 * Opens the earlier home screen, the operation check view and the debug dialogs. Most entries are
 * a single screen change. The longer ones first alter shared state: the stored articles in
 * AppModel, the content of the home list, or the page container that belongs to Home.
 */
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "drive/samples.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/screens/view_loader.h"
#include "legacy/blocks/thumbnail_lists.h"
#include "legacy/debug/api_test_screen.h"
#include "legacy/debug/check_in_position_dialog.h"
#include "legacy/harness/operation_check.h"
#include "legacy/home/home_presenter.h"
#include "platform/ui/design/theme.h"

namespace korvel::drive {
namespace {

using namespace legacy;

Task<> OpenWithoutFeed() {
  // Dropping the stored articles before the switch means the screen can't find any from an earlier
  // load when it opens.
  AppModel().SetHomesArticles(nullptr);
  return Main().ChangeScreen<HomePresenter>();
}

// The blocks that no screen places, in the earlier home screen's list. A tap says what it has passed.
Task<> OpenSpareBlocks() {
  // The presenter is kept here because the blocks below are appended to its view.
  const auto screen = std::make_shared<HomePresenter>();
  co_await Main().ChangeScreen(screen, nullptr);
  co_await Delay(1000);
  const Ref<HomeView> view = screen->view;
  // Refers into the articles held by AppModel without copying them, so they must be loaded by now
  // and stay in place while the blocks are built.
  const HomesArticlesResultData& feed = AppModel().HomesArticles()->result;
  const auto onArticle = [](const HomesArticle& article) { ShowMessage({}, ToText(article.article_id)); };
  const auto onBanner = [](const HomesBanner& banner) { ShowMessage({}, banner.text); };

  std::vector<std::shared_ptr<HomesArticle>> mostRead;
  // A ranking entry can be empty, so only filled ones are unwrapped into the list.
  for (const auto& entry : feed.articles.rankings) {
    if (entry) mostRead.push_back(*entry);
  }

  // The tail handlers go first, so that reaching the end of the emptied and refilled list no
  // longer calls them.
  view->OnScrollReachedTailEvent.Clear();
  view->ClearAllContent();
  view->Append<HomeArticleThumbnailListView>()->SetUpView(HomesCategory{"よく読まれている記事", mostRead}, onArticle,
                                                          view->scrollViewContent);
  view->Append<HomeListSeparatorBannerView>()->SetUpView({.image = "separator", .text = "今週の特集"}, onBanner);
  view->Append<ArchiveArticleThumbnailListView>()->SetUpView(HomesCategory{"関連する記事", feed.articles.top},
                                                             onArticle);
  // This block takes the last banner and the next one the first top article, so neither list in
  // the feed may be empty.
  view->Append<DateBlockBannerView>()->SetUpView(feed.banners.back(), onBanner);
  view->Append<HomeArticleIconListItemView>()->SetUpView(
      feed.articles.top.front(), [](int index) { ShowMessage({}, ToText(index)); }, 0);
  const auto tag = view->Append<HomeArticleTagView>();
  tag->SetTagText("プラモデル");
  tag->SetBackgroundColor(Theme::success);
}

Task<> OpenHarness() {
  // The view is loaded into the swipe page of Home. Whatever the page held is destroyed first, so
  // that the two don't share the container.
  const Ref<Item> page = Main().SwipePagesController()->GetScreenContainerFromScreenName(ScreenName::Home);
  DestroyChildren(page);
  const auto view = co_await LoadView("OperationCheckView", page);
  std::make_shared<OperationCheckPresenter>()->Initialized(view.As<OperationCheckView>());
}

const Samples kSamples{
    {"HomeView", [] { return Main().ChangeScreen<HomePresenter>(); }},
    {"HomeView/fetched", OpenWithoutFeed},
    {"HomeView/spare-blocks", OpenSpareBlocks},
    {"OperationCheckView", OpenHarness},
    {"DebugMenuDialogView", [] { return DialogManager::Load<DebugMenuDialogView>(); }},
    {"DebugRecommendTagDialogView", [] { return DialogManager::ChangeScreen<DebugRecommendTagDialogPresenter>(); }},
    {"DebugWebViewDialogView", [] { return DialogManager::ChangeScreen<DebugWebViewPresenter>(); }},
    {"DebugCheckInPositionDialogView",
     [] { return DialogManager::ChangeScreen<DebugCheckInPositionDialogPresenter>(); }},
    {"ApiTestView", [] { return Main().ChangeScreen<ApiTestPresenter>(); }},
};

}  // namespace
}  // namespace korvel::drive
