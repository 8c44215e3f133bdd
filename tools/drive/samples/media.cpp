/*
 * Opens the movie list, the video players and the web view dialogs. Page addresses are built by At
 * from the configured server, and movie requests by MovieForm from an id. Some samples first write
 * shared state, such as the group sites, the dialog history or the note address, because the
 * screen is meant to open as if that state had come about in normal use.
 */
#include "../samples.h"
#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "media/browsers/browser_dialogs.h"
#include "media/movie_list/movie_rows.h"
#include "media/video/video_controls.h"
#include "platform/device/configuration.h"

namespace korvel::drive {
namespace {

using namespace media;

// Joins the two parts without adding a separator, so the path has to begin with a slash.
QString At(const QString& path) { return Configuration::Server() + path; }

MovieDetailsFormData MovieForm(int id) { return {.MovieId = id, .ClickArea = "Sample"}; }

Task<> OpenCustomBrowser() {
  CustomWebViewDialogAddendum addendum{.ua = "sample-agent/1.0"};
  addendum.url = At("/web/note/");
  return DialogManager::ChangeScreen<CustomWebViewDialogPresenter>(addendum);
}

// As if from the second movie's page.
Task<> OpenGroupSite() {
  // Only the host part of the server address is registered, without scheme or port. The page
  // opened below lies on that same host, so its domain matches the registered site.
  AppModel().SetGroupSitesData({{.name = "シリーズガイド", .domain = QUrl(Configuration::Server()).host()}});
  // The history entry goes in at the front and before the dialog opens; it carries the same movie
  // id, 2, as its form data.
  DialogManager::Instance().articleDetailHistory.emplace_front(
      MoviePlayerWebViewDialogAddendum{.movieID = 2, .formData = MovieForm(2)});
  return DialogManager::ChangeScreen<CommonWebViewDialogPresenter>({.url = At("/web/guide")});
}

Task<> OpenNativePlayer(int id) {
  // The details are requested first, since the player dialog is given both the movie and the
  // channel masters from the answer. The table calls this with 2, and with 9 for the unavailable
  // state.
  const auto answer = co_await Api().Request<MovieDetailsRequestData>(ApiPaths::MovieDetails, MovieForm(id));
  co_await OpenMoviePlayerDialog({.movieDetail = answer.result.movie, .channelMasters = answer.result.channel_master});
}

Task<> OpenCategoryBlock() {
  const MovieListResultData page = (co_await FetchMovieTop(0)).reqData.result;
  // The block is placed directly on the root canvas, outside the movie list screen. Its click
  // handler ignores the movie and reports it as viewed at once, so a tap changes the row without
  // opening a player.
  GetTemplate<MovieCategoryView>()
      .Instantiate(Main().GetRootCanvasTransform())
      ->SetUpView(page.movies, [](const MovieInList&, const auto& setViewed) { setViewed(true); }, page.channel_master);
}

const Samples kSamples{
    {"MovieListView", [] { return Main().TryMoveToPage(ScreenName::MovieList); }},
    {"MovieCategoryView", OpenCategoryBlock},
    // The note site is offered to the user only when the server names it, which the sample does in its place.
    {"TessilsNoteView",
     [] {
       // Has to be set before the move to the page, and stays set in AppModel afterwards.
       AppModel().TessilsNoteForceUrl = At("/web/note/");
       return Main().TryMoveToPage(ScreenName::TessilsNote);
     }},
    {"MoviePlayerDialogView", [] { return OpenNativePlayer(2); }},
    {"MoviePlayerDialogView/unavailable", [] { return OpenNativePlayer(9); },
     "An error occurred when acquiring video information"},
    {"DemoYTCustomVideoLibrary", [] { return DialogManager::Load<DemoYTCustomVideoLibrary>(); }},
    {"WebViewDialogView", [] { return OpenWebViewDialog({.url = At("/web/guide")}); }},
    {"WebViewDialogView/sites", [] { return OpenWebViewDialog({.url = At("/web/sites")}); }},
    {"WebViewDialogView/anchor", [] { return OpenWebViewDialog({.url = At("/web/guide#work1#work4")}); }},
    {"WebViewDialogView/footerless",
     [] { return OpenWebViewDialog({.url = At("/web/guide"), .isDisplayFooter = false}); }},
    {"WebViewDialogView/placeholder", [] { return OpenWebViewDialog({}); }},
    {"CustomWebViewDialogView", OpenCustomBrowser},
    {"CommonWebViewDialogView", OpenGroupSite},
    {"MoviePlayerWebViewDialogView", [] { return FetchAndOpenMovie(MovieForm(1)); }},
    {"MoviePlayerWebViewDialogView/empty", [] { return FetchAndOpenMovie(MovieForm(9)); }},
    {"TRVPWebViewDialogView", [] { return FetchAndOpenPartnerMovie(MovieForm(102)); }},
};

}  // namespace
}  // namespace korvel::drive
