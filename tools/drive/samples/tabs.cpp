/*
 * Gives the driver its samples of the home screen's tab dialogs and article lists. The functions
 * fetch live data from the server, preset a selection or pick out a part of it, and hand the
 * result to the presenter or opening function. FetchFeed is shared by the two samples that are cut
 * from the dated feed, the new movies and the article previews.
 */
#include "api/api_request_manager.h"
#include "api/bodies/category_tabs.h"
#include "contracts/home.h"
#include "drive/samples.h"
#include "home/lists/preview_list_dialog.h"
#include "home/rows/new_movie_blocks.h"
#include "home/tabs/category_list_dialog.h"
#include "home/tabs/select_tag_dialog.h"
#include "home/tabs/tab_form_dialogs.h"
#include "home/tabs/walk_through_popup.h"

namespace korvel::drive {
namespace {

using namespace home;

Task<> OpenTabList() {
  DialogManager::ChangeScreen<NewsCategoryListDialogPresenter>(
      co_await NewsCategoryListDialogPresenter::FetchDataAsync());
}

Task<> OpenTagSelection() {
  auto addendum = co_await NewsCategorySelectTagDialogPresenter::FetchDataAsync();
  // Puts a known selection in place of the fetched one, so two tags are marked whatever the
  // account has chosen.
  addendum.selectedTags = {2, 13};
  DialogManager::ChangeScreen<NewsCategorySelectTagDialogPresenter>(addendum);
}

Task<> OpenCreateTab() {
  NewsCategoryTagsListModel tags;
  // The tags are loaded into the model first and selected afterwards, since the selection refers
  // to tags by their numbers.
  tags.SetModelData((co_await NewsCategorySelectTagDialogPresenter::FetchDataAsync()).result, 0);
  tags.SetSelectedTags({2, 6, 13});
  DialogManager::ChangeScreen<NewsCategoryCreateTabDialogPresenter>({.selection = tags, .CreatedTabNum = 3});
}

// With a word, the tab is first made from that.
Task<> OpenEditTab(QString word) {
  // An empty word skips the request, and an existing tab is edited. Otherwise the server adds a
  // tab before the list is fetched, so that the list below can contain it.
  if (!word.isEmpty()) {
    co_await Api().Request<NewsCategoryGetListRequestData>(ApiPaths::CategoryAddSearchWord,
                                                           AddSearchWordFormData{word});
  }
  const auto list = (co_await NewsCategoryListDialogPresenter::FetchDataAsync()).result;
  // Edits the last tab of the list, which is the added one if the server puts new tabs at the end.
  // The list must hold at least one tab.
  DialogManager::ChangeScreen<NewsCategoryEditTabDialogPresenter>(
      {.Tab = list.category_tabs.back(), .SelectableMaxTagLimit = list.tag_max});
}

Task<HomesArticlesResultData> FetchFeed() {
  co_return (co_await Api().Request<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate)).result;
}

Task<> OpenMovieList() {
  const auto feed = co_await FetchFeed();
  // Picks the day with the most movies, for a well-filled list: of days with 2, 5 and 5 movies,
  // the first with 5 wins. The feed must have at least one day, as the maximum of nothing is
  // undefined.
  const auto day = std::ranges::max(feed.date_movies, {}, [](const DateMovies& each) { return each.movies.size(); });
  OpenDateNewMovieListDialog({.Movies = day.movies, .Channels = feed.channel_master});
}

Task<> OpenPreviews() {
  // The index counts across the joined days, from zero: with days of two and four articles, 3
  // means the second article of the second day. It takes four articles in the feed for the index
  // to point at one.
  HomeArticlePreviewListAddendum addendum{.selectedIndex = 3};
  const auto feed = co_await FetchFeed();
  for (const auto& day : feed.articles.date_articles)
    std::ranges::copy(day.articles, std::back_inserter(addendum.articles));
  DialogManager::ChangeScreen<HomeArticlePreviewListDialogPresenter>(addendum);
}

// The "/empty" and "/word" entries open the same views with other input. For the movie list, empty
// braces stand for no movies and no channels, so that sample needs no request.
const Samples kSamples{
    {"NewsCategoryListDialogView", OpenTabList},
    {"NewsCategoryNoListWalkThroughPopupView",
     [] { return DialogManager::ChangeScreen<NewsCategoryNoListWalkThroughPopupPresenter>(); }},
    {"NewsCategorySelectTagDialogView", OpenTagSelection},
    {"NewsCategoryCreateTabDialogView", OpenCreateTab},
    {"NewsCategoryEditTabDialogView", [] { return OpenEditTab({}); }},
    {"NewsCategoryEditTabDialogView/word", [] { return OpenEditTab("劇場版の先行上映イベントまとめ"); }},
    {"HomeArticlesRankingDialogView", [] { return OpenHomeArticlesRankingDialog(); }},
    {"HomeSearchView", [] { return OpenHomeSearch({}); }},
    {"HomePickupWordDialogView", [] { return OpenHomePickupWordDialog({.wordId = 3, .tabTitle = "🎪 イベント特集"}); }},
    {"HomePickupWordDialogView/empty",
     [] { return OpenHomePickupWordDialog({.wordId = 34, .tabTitle = "ラジオ特集"}); }},
    {"DateNewMovieListDialogView", OpenMovieList},
    {"DateNewMovieListDialogView/empty", [] { return OpenDateNewMovieListDialog({}); }},
    {"HomeArticlePreviewListDialogView", OpenPreviews},
};

}  // namespace
}  // namespace korvel::drive
