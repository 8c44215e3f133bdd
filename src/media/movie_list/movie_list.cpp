/*
 * Shows the newest movies page by page. The first page is fetched before the screen opens and
 * travels in the addendum; `InitView` shows it and resets the pager. From then on the view reports
 * its end on every frame, and the presenter answers with one load at a time, whose rows are
 * appended. A pull fetches the first page again and goes back through `InitView`, which replaces
 * all rows.
 */
#include "media/movie_list/movie_list.h"

#include "api/api_request_manager.h"
#include "api/bodies/kpis.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/pages/swipable_pages_controller.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/rows.h"
#include "platform/device/opener.h"
#include "platform/text/format.h"

namespace korvel::media {
namespace {

// The server's name for the first page; the next one is 2.
constexpr int kFirstPageRequest = 0;
constexpr double kPauseAfterFailureMs = 1000;

// The first page, the later ones and a reload all ask for the same count, so that the page numbers
// keep their meaning.
Task<MovieListRequestData> FetchMovies(int page, RequestOptions options = {}) {
  return Api().Request<MovieListRequestData>(
      ApiPaths::MovieList, MovieListFormData{.Page = page, .Count = MovieListPresenter::LOAD_ITEM_COUNT},
      std::move(options));
}

}  // namespace

Task<MovieListAddendum> FetchMovieTop(int page) {
  MovieListAddendum addendum;
  // A refused list would read as one without movies.
  addendum.reqData = co_await Accepted(FetchMovies(page));
  co_return addendum;
}

Task<> OpenMovieList(std::shared_ptr<MovieListAddendum> addendum) {
  return Main().ChangeScreen<MovieListPresenter>(std::move(addendum));
}

void MovieListView::Initialized() {
  EachFrame([this] {
    // Content that is no taller than the list never counts as scrolled to its end. With the
    // default threshold of 0.05 and 2000 of scrolling range, the last 100 do, so loading starts
    // shortly before the bottom.
    const ScrollView& list = *topScrollRect;
    if (list.height() < list.ContentSize().height() &&
        list.VerticalNormalizedPosition() <= addMovieThresholdScrollValue) {
      OnScrollReachedTailEvent.Raise();
    }
  });
}

void MovieListView::ClearAllContent() const {
  // The group would give the old rows their room until they are gone.
  for (const Ref<Item>& row : Children(customVerticalLayoutGroup)) {
    Destroy(row);
    row->setParentItem(nullptr);
  }
}

// Without a pages controller the list is given no parent.
void MovieListView::SetUpSwipableScrollRect() const {
  const auto pages = Main().SwipePagesController();
  topScrollRect->SetParentScrollRect(pages ? pages->ParentScrollRect() : nullptr);
}

// The rows give way to the notice, while the list stays to be pulled.
void MovieListView::SetHasContent(bool hasContent) const {
  customVerticalLayoutGroup->setVisible(hasContent);
  uiNoContent->setVisible(!hasContent);
}

void MovieListView::SetUpMovieItem(const MovieListResultData& page, const MovieClickListener& clickListener) const {
  AddRows(customVerticalLayoutGroup, rowTemplate, page.movies, [&](const auto& row, const auto& movie) {
    // Looked up among the channels that came with this very page. A movie without a match still
    // gets its row, but no avatar is set.
    const ChannelMaster* channel = FindChannel(page.channel_master, movie->channel_id);
    row->SetUpView(*movie, channel);
    if (channel) row->SetAvatar(channel->thumbnail_url);
    row->RegisterGeneralClickListener(clickListener);
  });
  // The layout is brought up to date at once, so that the next check for the end measures the list
  // with its new rows.
  customVerticalLayoutGroup->LayoutRebuild();
  LayoutNow(topScrollRect);
}

// A tap on a category row sets only its `IsBrowsed`; this carries the flag over into the row's
// look.
void MovieListView::UpdateViewedStyle() const {
  for (const auto& block : Children<MovieCategoryView>(customVerticalLayoutGroup)) {
    for (const auto& row : block->items) row->SetViewedStyle(row->IsBrowsed);
  }
}

Task<> MovieListPresenter::Initialized() {
  LogUtility::Log("<color=orange>Initializing movie list</color>");
  // Not awaited: the screen neither waits for this report nor depends on its answer.
  Api().Request<CommonResponseRequestData>(ApiPaths::KPIsMovieHomeTransition, KPIsMovieTransitionFormData{});
  if (!HasAddendum()) LogUtility::PrintWarning(this, "InitAddendum", "No Addendum received. Cannot proceed.");
  InitView(addendum->reqData.result);
  view->reloadObject->ReloadOnPull([this] { return OnRealod(); });
  co_return;
}

Task<> MovieListPresenter::InitializedScreen() {
  LogUtility::Log("<color=orange>Initializing movie list</color>");
  LoadingService::Instance().EndForceLoading();
  // Subscribed here and not in `Initialized`, which sets up the first page and the pager that the
  // handler relies on.
  view->OnScrollReachedTailEvent.Subscribe(this, &MovieListPresenter::ScrollReachedTail);
  return BasePresenter::InitializedScreen();
}

// Rows, scroll position and pager stay as they are.
Task<> MovieListPresenter::ResetScreen() {
  LoadingService::Instance().EndForceLoading();
  co_return;
}

void MovieListPresenter::InitView(const MovieListResultData& firstPage) {
  LogUtility::Log("<color=yellow>Initializing Movie List Presenter</color>");
  // The page shown counts as 1 although it was requested as 0. With a `max_page` of 3, pages 2 and
  // 3 are still to come.
  pager_.Reset(1, firstPage.max_page);
  // `UpdateView` only appends, so without this a reload would put the first page below the old
  // rows.
  view->ClearAllContent();
  view->SetUpSwipableScrollRect();
  view->SetHasContent(!firstPage.movies.empty());
  UpdateView(firstPage);
}

void MovieListPresenter::UpdateView(const MovieListResultData& page) {
  if (!page.channel_master.empty()) {
    LogUtility::Log(Format("<color=yellow>Amount of movies {0}, Channels{1}</color>", page.movies.size(),
                           page.channel_master.size()));
  }
  // Replaced and not merged. Earlier rows do not suffer, since each took its channel from its own
  // page.
  channels_ = page.channel_master;
  view->SetUpMovieItem(page, [this](const MovieInList& movie, const auto&) { OnClickMovieItem(movie); });
}

void MovieListPresenter::ScrollReachedTail() {
  // The event comes on every frame at the end, so a running load has to be ruled out here.
  if (pager_.HasMore() && !lockUpdateMovies_.Busy()) OnUpdateArticles();
}

Task<> MovieListPresenter::OnUpdateArticles() {
  // Taken before the first wait and held to the end of the coroutine, so no later frame can start
  // a second load.
  const auto turn = lockUpdateMovies_.Enter();
  const auto answer =
      co_await Attempt(pager_.Next(view->topScrollRect, [](int page) { return FetchMovies(page, PagingLoad()); }));
  if (answer) {
    LogUtility::Print(this, "FetchMovieList", "Finished API call.. Switching to Movie List...");
    UpdateView(answer->result);
  } else {
    // The list still stands at its end, so without the pause a failed request would be repeated at
    // once.
    co_await Delay(view, kPauseAfterFailureMs);
  }
}

Task<> MovieListPresenter::OnRealod() {
  // The page number handed in is ignored, because the server has its own for the first page. A
  // failure leaves before `InitView`, so the old list stays.
  const auto answer = co_await pager_.Reload([](int) { return FetchMovies(kFirstPageRequest); });
  InitView(answer.result);
}

void MovieListPresenter::OnClickMovieItem(const MovieInList& movie) const {
  LogUtility::Print(this, "OnClickMovieItem()", movie.title);
  FetchAndOpenMovie({.MovieId = movie.movie_id, .ClickArea = ClickArea()},
                    [list = view] { list->UpdateViewedStyle(); });
}

void MovieListPresenter::OnClickChannelAvatar() const {
  if (channels_.empty() || channels_.front().url.isEmpty()) {
    return LogUtility::PrintWarning(this, "OnClickChannelAvatar()",
                                    "No Channel Master retrieved from cloud. Cannot redirect.");
  }
  LogUtility::Print(this, "OnClickChannelAvatar()", "Redirecting to channel " + channels_.front().url);
  // An address that is not a web address is logged but not opened.
  if (IsWebUrl(channels_.front().url)) Opener::Open(channels_.front().url);
}

}  // namespace korvel::media
