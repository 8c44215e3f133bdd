/*
 * Looks up a page in `kFetchers`, requests its data and hands the answer to the function that
 * opens the screen. Requests wrapped in `Accepted` stop the fetcher when they fail, so no screen
 * opens on missing data. Shelf requests to the book server may instead come back null, and then
 * the screen is not opened. Home and the top archive page open by `ChangeScene` when the current
 * scene is "Book", and by their own open functions otherwise.
 */
#include "footer/bar/page_fetchers.h"

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "api/records/items.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/archive.h"
#include "contracts/books.h"
#include "contracts/home.h"
#include "contracts/media.h"
#include "framework/screens/android_back_key.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"
#include "platform/text/format.h"

namespace korvel::footer {
namespace {

using archive::ArchiveAddendum;
using books::BookApiPaths;
using books::TransrateType;

constexpr int kDailyTicketId = 101;
constexpr int kArchivePickups = 10;

bool isNowBookScene() { return MainScenePresenter::GetSceneName(Main().screenName) == "Book"; }

// A tab has made its page the current screen already, and the strip's mask covers the wait. The opened screen ends the
// overlay.
ScopeGuard OverlayUnlessOn(ScreenName page) { return Main().screenName == page ? ScopeGuard() : ForceLoading(); }

// For a screen whose start may fail before it has ended the overlay.
Task<> HoldWhile([[maybe_unused]] ScopeGuard overlay, Task<> opening) { co_await opening; }

Task<> FetchHomeData() {
  // The articles are requested only while the model holds none; later visits to Home reuse the
  // stored answer.
  if (!AppModel().HomesArticles()) {
    auto answer = co_await Accepted(Api().Request<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate));
    AppModel().SetHomesArticles(std::make_shared<HomesArticlesRequestData>(std::move(answer)));
  }
  // Shares the model's object and does not copy the articles.
  const auto addendum = std::make_shared<home::HomeAddendum>(home::HomeAddendum{.reqData = AppModel().HomesArticles()});
  if (isNowBookScene()) {
    Main().ChangeScene(ScreenName::Home, addendum);
  } else {
    home::OpenHome(addendum);
  }
  // Home is the root of the back history, so nothing may remain to go back to.
  BackKeyStack().ClearBackButtonList();
}

Task<> FetchMovieTop() {
  // Taken before the request, so that the overlay covers the wait and the guard ends it if the
  // request throws.
  ScopeGuard overlay = OverlayUnlessOn(ScreenName::MovieList);
  const media::MovieListAddendum addendum = co_await media::FetchMovieTop(0);
  // From here the opened screen ends the overlay. Dismissing it before the request would leave the
  // overlay up after a failure.
  overlay.Dismiss();
  Main().ChangeScene(ScreenName::MovieList, addendum);
}

Task<ArchiveAddendum> FetchPickups(ArchivesTopFormData form) {
  const auto answer = co_await Accepted(Api().Request<ArchivesTopRequestData>(ApiPaths::ArchivesTop, form));
  co_return ArchiveAddendum{.result = answer.result};
}

Task<> FetchArchiveTop() {
  ScopeGuard overlay = OverlayUnlessOn(ScreenName::Archive);
  // The overlay guard is still held here, so a failed request ends the overlay.
  const auto addendum = std::make_shared<ArchiveAddendum>(co_await FetchPickups({.IsTop = true}));
  if (isNowBookScene()) {
    overlay.Dismiss();
    Main().ChangeScene(ScreenName::Archive, addendum);
  } else {
    // Not awaited, so the fetch finishes while the screen is still starting. The guard moves into
    // the frame of `HoldWhile` and ends the overlay when the start completes or fails.
    HoldWhile(std::move(overlay), archive::OpenArchive(addendum));
  }
}

Task<> FecthArchiveCharacter() {
  // The sub-pages differ only in which count they fill in. They raise no overlay, and a failed
  // request leaves the open call unreached.
  archive::OpenArchiveCharacter(co_await FetchPickups({.CountCharacter = kArchivePickups}));
}
Task<> FetchArchiveMecha() { archive::OpenArchiveMecha(co_await FetchPickups({.CountMS = kArchivePickups})); }
Task<> FetchArchiveOther() { archive::OpenArchiveOther(co_await FetchPickups({.CountOther = kArchivePickups})); }
Task<> FetchArchiveSd() { archive::OpenArchiveSd(co_await FetchPickups({.CountSd = kArchivePickups})); }

// Null when the book server has no answer, and the page then stays empty.
template <class Result>
Task<std::shared_ptr<Result>> FetchShelf(BookApiPaths path) {
  return BookApi().Request<Result>(path, TransrateType::Get);
}

Task<> FetchBookTop() {
  // Both requests are started before either is awaited, so the wait is about that of the slower
  // one.
  const auto shelf = FetchShelf<BookTopRequestData>(BookApiPaths::Top);
  const auto held = Api().Request<ItemRequestData>(ApiPaths::GetItemsList);
  co_await WhenAll(shelf, held);
  const std::vector<Items> items = held.Result().result.items;
  const auto ticket = std::ranges::find(items, kDailyTicketId, &Items::master_item_id);
  // An item with id 101 and `num` 3 sets the count to 3. Without such an item, or without a user,
  // the old count stays. This happens before the screen opens and does not depend on the shelf.
  if (ticket != items.end() && AppModel().User) AppModel().User->ticket_count = ticket->num;
  if (shelf.Result()) books::OpenBookTop({.result = shelf.Result()});
}

Task<> FetchBookHistory() {
  if (const auto shelf = co_await FetchShelf<BookHistoryRequestData>(BookApiPaths::History)) {
    books::OpenBookHistory({.result = shelf});
  }
}

Task<> FetchBookFavorite() {
  if (const auto shelf = co_await FetchShelf<BookFavoriteRequestData>(BookApiPaths::Favorite)) {
    books::OpenBookFavorite({.result = shelf});
  }
}

Task<> FetchBookAll() {
  if (const auto shelf = co_await FetchShelf<AllBookRequestData>(BookApiPaths::All))
    books::OpenBookAll({.result = shelf});
}

Task<> FetchTessilsNoteTop() {
  // The forced address serves one visit: `exchange` empties it, and the next visit falls back to
  // `TessilsNoteUrl`.
  const QString forced = std::exchange(AppModel().TessilsNoteForceUrl, {});
  Main().ChangeScene(ScreenName::TessilsNote,
                     media::TessilsNoteAddendum{.url = forced.isEmpty() ? AppModel().TessilsNoteUrl : forced});
  // Nothing is awaited here, but this makes the function a coroutine, so that it returns a
  // `Task<>` and fits the table.
  co_return;
}

// A page that can be fetched needs an entry here. `ScreenName::Book` has none, although the book
// bar knows it as a page.
const std::map<ScreenName, Task<> (*)()> kFetchers{
    {ScreenName::Home, FetchHomeData},
    {ScreenName::MovieList, FetchMovieTop},
    {ScreenName::BookTop, FetchBookTop},
    {ScreenName::BookHistory, FetchBookHistory},
    {ScreenName::BookFavorite, FetchBookFavorite},
    {ScreenName::BookAll, FetchBookAll},
    {ScreenName::Archive, FetchArchiveTop},
    {ScreenName::ArchiveCharacter, FecthArchiveCharacter},
    {ScreenName::ArchiveMecha, FetchArchiveMecha},
    {ScreenName::ArchiveOther, FetchArchiveOther},
    {ScreenName::ArchiveSd, FetchArchiveSd},
    {ScreenName::TessilsNote, FetchTessilsNoteTop},
};

}  // namespace

// `at` throws `std::out_of_range` for a page without an entry. As this is no coroutine, it throws
// at the call itself, before there is a task to await.
Task<> FetchAndOpenPage(ScreenName page) { return kFetchers.at(page)(); }

Task<> OnPressCommentButton() {
  // The request and the opened screen must name the same chapter, so both take it from here.
  constexpr int kChapter = 1;
  const auto comments = co_await BookApi().Request<BookCommentRequestData>(BookApiPaths::Comment, TransrateType::Get,
                                                                           {{"chapter_id", ToText(kChapter)}});
  if (comments) books::OpenBookComment({.result = comments, .chapter_ID = kChapter});
}

}  // namespace korvel::footer
