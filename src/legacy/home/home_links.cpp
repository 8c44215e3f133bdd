/*
 * Turns taps on the home screen into requests, dialogs and page changes. `OnClickBanner` picks the
 * destination by the banner's type and reports the tap afterwards, while most of the other
 * functions fetch one record and pass the reply to the dialog that shows it.
 */
#include "legacy/home/home_links.h"

#include "api/api_request_manager.h"
#include "api/bodies/archives.h"
#include "api/bodies/tools.h"
#include "api/kpi_log_service.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/archive.h"
#include "contracts/books.h"
#include "contracts/checkin.h"
#include "contracts/media.h"
#include "contracts/notices.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::legacy {
namespace {

// Both ways to a movie build their form here, so they report the same click area.
MovieDetailsFormData MovieForm(int movieId) {
  return {.MovieId = movieId, .ClickArea = Main().GetScreenName("HomePresenter")};
}

Task<> GoToVideoDetails(int videoId) {
  const auto answer =
      co_await Accepted(Api().Request<MovieDetailsRequestData>(ApiPaths::MovieDetails, MovieForm(videoId)));
  media::OpenMoviePlayerDialog({.movieDetail = answer.result.movie, .channelMasters = answer.result.channel_master});
}

Task<> GoToArchive() {
  const auto answer = co_await Accepted(
      Api().Request<ArchivesTopRequestData>(ApiPaths::ArchivesTop, ArchivesTopFormData{.IsTop = true}));
  archive::OpenArchive(std::make_shared<archive::ArchiveAddendum>(archive::ArchiveAddendum{.result = answer.result}));
}

// The link is opened with parameters set by `SetParameter`, but the site's name and the log line
// use it as it came. A false answer ends the function before the log line.
Task<> ConfirmOpenWebBrowser(QString link) {
  if (!co_await ConfirmOpenOutside(UrlParameterUtility::SetParameter(link), AppModel().GroupSiteName(link))) co_return;
  LogUtility::Log(Format("OnOpenInBrowser: loading to browser URL '{0}'", link));
}

}  // namespace

Task<> OnClickProductCalendar() {
  const auto answer = co_await Accepted(
      Api().Request<ProductCalendarRequestData>(ApiPaths::ProductCalendar, ProductCalendarFormData{}));
  checkin::OpenProductCalendarDialog({.result = answer.result});
}

// Nobody waits for the request, and its answer is dropped.
void CheckNotificationIsNew() { Api().Request<HomesIsNewInfoRequestData>(ApiPaths::HomesIsNewInfo); }

// The banner is taken by value because the archive case suspends, and the report at the end still
// reads it.
Task<> OnClickBanner(HomesBanner banner) {
  LogUtility::Log(Format("OnClickBanner: Image: {0} | Url: {1}", banner.image, banner.link_url));
  switch (banner.type) {
    case OnClickType::OpenBook:
      GoBookErrorMessage();
      break;
    case OnClickType::OpenMovie:
      GoToVideo(banner.link_id);
      break;
    case OnClickType::OpenInWebBrowser:
      ConfirmOpenWebBrowser(banner.link_url);
      break;
    case OnClickType::OpenByHTML:
      // It names no article, so there is nothing to show.
      break;
    case OnClickType::GoSceneArchive:
      // This is the one case that is awaited, so an exception from the archive request skips the
      // report below. The other cases do not delay it.
      co_await GoToArchive();
      break;
    default:
      // The in-app browser is for web pages only, not for whatever else a server link might name.
      if (IsWebUrl(banner.link_url)) {
        media::OpenWebViewDialog({.url = UrlParameterUtility::SetParameter(banner.link_url)});
      }
  }
  // Reached from every case, also when the type or the link led to nothing being opened.
  KPIUtility::ReportKPITransition(KPIUtility::TransitionType::BannerLink, banner.link_id, banner.link_url);
}

Task<> GoToVideo(int videoId) {
  // An id of 0 leads to the movie list, an id of 1 to the details of movie 1.
  return videoId < 1 ? Main().TryMoveToPage(ScreenName::MovieList) : GoToVideoDetails(videoId);
}

Task<> FetchMovieDetailsAndRedirect(HomeMovies movie) {
  const MovieDetailsFormData form = MovieForm(movie.movie_id);
  return movie.is_trvp ? media::FetchAndOpenPartnerMovie(form) : media::FetchAndOpenMovie(form);
}

Task<> GoBookErrorMessage() {
  return ShowError(GetText("HomeArticleGoBookErrorTitle"), GetText("HomeArticleGoBookErrorBody"));
}

Task<> GoToBookTop() { return Main().TryMoveToPage(ScreenName::BookTop); }

Task<> GoToBookDetails(int bookId) {
  using namespace books;
  const auto detail = co_await BookApi().Request<BookDetailRequestData>(BookApiPaths::TitleDetails, TransrateType::Get,
                                                                        {{"title_id", ToText(bookId)}});
  // This reply does not pass through `Accepted`, so it is tested here. Without one, no page opens
  // and no message is shown from here.
  if (!detail) co_return;
  co_await OpenTitleDetail(
      std::make_shared<BookDetailAddendum>(BookDetailAddendum{.title = detail->title, .result = detail}));
}

}  // namespace korvel::legacy
