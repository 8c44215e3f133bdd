/*
 * Fetches the HTML of movie pages and partner players, and runs the two web dialogs that show it.
 * An addendum carries the form, the HTML and the close action from the fetch to the presenter.
 * Messages from a movie's page choose between another movie, an article, full screen and an
 * outside link. Going back tries the web view's own history, then the back history, and at last
 * shows the hidden dialogs again. Full screen changes the display's orientation and a shared back
 * key lock, so LeaveFullScreen has to run before the dialog is gone.
 */
#include "media/movie_pages/movie_page_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/kpis.h"
#include "api/records/homes.h"
#include "contracts/articles.h"
#include "contracts/books.h"
#include "framework/device/log_utility.h"
#include "framework/screens/android_back_key.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "media/movie_pages/back_history.h"
#include "media/web/page_messages.h"
#include "platform/device/configuration.h"
#include "platform/device/display.h"
#include "platform/device/opener.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"

namespace korvel::media {
namespace {

using MovieAddendum = MoviePlayerWebViewDialogAddendum;

// What every address of the video site contains, such as its host name.
const ConfigKey<QString> YOUTUBE_URL("media.video-site", "/web/video-site/");

// The form stays in the addendum beside the HTML, so that UpdateAddendumHTML can fetch the same
// page again when the user comes back to it.
Task<std::shared_ptr<MovieAddendum>> FetchMoviePage(MovieDetailsFormData form, Action closeAction) {
  const auto addendum = std::make_shared<MovieAddendum>(
      MovieAddendum{.movieID = form.MovieId, .formData = form, .closeAction = std::move(closeAction)});
  addendum->html = co_await UpdateAddendumHTML(addendum);
  co_return addendum;
}

}  // namespace

WebView::Options MoviePageOptions(const QMap<QString, QString>& headers) {
  return {.reveal = WebView::Reveal::WhenStarted, .headers = headers};
}

WebView::Options PartnerPlayerOptions(const QMap<QString, QString>& headers) {
  return {.reveal = WebView::Reveal::WhenLoaded, .headers = headers};
}

Task<> OpenMoviePlayerWebViewDialog(std::shared_ptr<MovieAddendum> addendum) {
  return DialogManager::ChangeScreen<MoviePlayerWebViewDialogPresenter>(std::move(addendum));
}

Task<> OpenTRVPWebViewDialog(std::shared_ptr<MovieAddendum> addendum) {
  return DialogManager::ChangeScreen<TRVPWebViewDialogPresenter>(std::move(addendum));
}

// A refused answer carries no page, so the dialog shows its error text in place of one.
Task<QString> UpdateAddendumHTML(std::shared_ptr<MovieAddendum> addendum) {
  // Without an addendum there is no form to send, so the result is an empty page.
  if (!addendum) co_return {};
  const auto answer =
      co_await Api().Request<MovieDetailsHtmlRequestData>(ApiPaths::MovieDetailsHtml, addendum->formData);
  co_return answer.result.movie.body + answer.result.movie.css;
}

// The dialog opens after the page has arrived; if the request throws, nothing is opened.
Task<> FetchAndOpenMovie(MovieDetailsFormData form, Action closeAction) {
  co_await OpenMoviePlayerWebViewDialog(co_await FetchMoviePage(form, closeAction));
}

Task<> FetchAndOpenPartnerMovie(MovieDetailsFormData form) {
  const auto answer = co_await Api().Request<MovieGetMoviePlayerRequestData>(ApiPaths::MovieGetMoviePlayer, form);
  co_await OpenTRVPWebViewDialog(
      std::make_shared<MovieAddendum>(MovieAddendum{.formData = form, .html = answer.result.movie.player_body}));
}

Task<bool> ReopenFromBackHistory() {
  // The entry's type decides what follows. An article still holds its details and opens at once,
  // while a movie needs a request first.
  const AnyAddendum entry = DialogManager::Instance().BackWebViewData();
  if (const auto article = entry.As<articles::HomeArticleWebDetailsAddendum>()) {
    co_await articles::OpenArticle(article);
    co_return true;
  }
  const auto movie = entry.As<MovieAddendum>();
  if (!movie) co_return false;
  // Attempt turns a failed fetch into an empty optional, so the caller gets false in place of an
  // exception. A page that arrived but is empty still counts as fetched.
  const auto html = co_await Attempt(UpdateAddendumHTML(movie));
  if (!html) co_return false;
  movie->html = *html;
  co_await OpenMoviePlayerWebViewDialog(movie);
  co_return true;
}

Task<> MoviePlayerWebViewDialogPresenter::Initialized() {
  // BackWebView undoes this when nothing from the back history takes the dialog's place.
  DialogManager::Instance().SetActiveAllDialogs<MoviePlayerWebViewDialogView>(false);
  view->OnClose.Subscribe(view, addendum->closeAction);
  // Closing in the middle of full screen must not leave the rest of the app rotated with its back
  // key locked. The same handler is subscribed below for a web view that goes while the dialog is
  // still there.
  view->OnDestroyEvent.Subscribe(this, &MoviePlayerWebViewDialogPresenter::LeaveFullScreen);
  view->footer->OnClickBackButton(this, &MoviePlayerWebViewDialogPresenter::BackWebView);

  WebFrame& frame = *view->webViewBody;
  frame.OnMessage.Subscribe(this, [this](const QString& message, const QString&) { OnHockMessage(message); });
  // The scripts are put in both when a page starts and when it has loaded, so they must bear being
  // run twice on one page.
  frame.OnPageStarted.Subscribe(this, [this](const QString& url) {
    CheckIfYouTubePage(url);
    WebViewOnLoaded();
  });
  frame.OnPageLoaded.Subscribe(this, [this](const QString&) { WebViewOnLoaded(); });
  frame.OnWebViewDestroyed.Subscribe(this, &MoviePlayerWebViewDialogPresenter::LeaveFullScreen);
  // Loading comes last, so that the handlers above are in place for the page's first events.
  frame.LoadHtml(addendum->html, MoviePageOptions(WebFrame::Headers(addendum->customHeaders)));
  co_return;
}

void MoviePlayerWebViewDialogPresenter::WebViewOnLoaded() const {
  view->webViewBody->EvaluateJS(LinkMarkingScript());
  view->webViewBody->EvaluateJS(FullScreenReporterScript());
}

void MoviePlayerWebViewDialogPresenter::CheckIfYouTubePage(const QString& url) {
  LogUtility::Print(this, "CheckIfYouTubePage", "URL: " + url);
  // The flag is exchanged last in the chain, so an ordinary address does not use it up. The first
  // address of the video site is reported, and later ones in the same dialog are not.
  if (!IsWebUrl(url) || !url.contains(YOUTUBE_URL.Get()) || std::exchange(hasOpenYouTube_, true)) return;
  LogUtility::Log(Format("ReportYouTubeKPI, MovieID: {0}", addendum->movieID));
  Api().Request(ApiPaths::KPIsYoutubeTransition, KPIsYoutubeTransitionFormData{.MovieID = addendum->movieID});
}

// The first matching prefix wins. A message with no known prefix is taken for the address of a
// link, and OpenLinkInExternalBrowser drops it unless it is a web address.
void MoviePlayerWebViewDialogPresenter::OnHockMessage(const QString& message) {
  constexpr auto kArticlePrefix = HomesArticleDetails::WEBVIEW_RELATED_ARTICLE_ID_PREFIX;
  LogUtility::Print(this, "OnHockMessage", "Element Message is '" + message + "'");
  if (message.startsWith(kArticlePrefix)) {
    FetchArticleDetails(GetWebViewId(message, kArticlePrefix));
  } else if (message.startsWith(WEBVIEW_RELATED_MOVIE_DETAIL)) {
    FetchMoviePlayer(GetWebViewId(message, WEBVIEW_RELATED_MOVIE_DETAIL));
  } else if (message.startsWith(WEBVIEWEVENT_FULLSCREEN_HOOK)) {
    EnterFullScreen();
  } else if (message.startsWith(WEBVIEWEVENT_EXIT_FULLSCREEN_HOOK)) {
    LeaveFullScreen();
  } else {
    OpenLinkInExternalBrowser(message);
  }
}

// Unlike the browsers, the movie page leaves the address as it is, without the tracking parameter.
Task<> MoviePlayerWebViewDialogPresenter::OpenLinkInExternalBrowser(QString url) {
  // The user is asked only about web addresses. `url` is the coroutine's own copy, since the
  // message it came from may be gone by the time the question is answered.
  if (!IsWebUrl(url) || !co_await AskToOpen(OpenQuestion(url))) co_return;
  LogUtility::Log("loading to browser URL '" + url + "'");
  Opener::Open(url);
}

void MoviePlayerWebViewDialogPresenter::EnterFullScreen() {
  // The page reports any full screen in it; one that another site's frame entered is not the movie's, and back leaves
  // it.
  const auto webView = view->webViewBody->CurrentWebView();
  if (!webView || !webView->IsOwnFullScreen()) return;
  Display::SetOrientation(Display::Orientation::AutoRotation);
  AndroidBackKey::LockBackKey = true;
  // The web view would take the key for itself.
  BackKey::Intercept(fullScreen_.emplace(), [] {});
  LogUtility::Log(Format("ReportFullscreenKPI, MovieID: {0}", addendum->movieID));
  Api().Request(ApiPaths::KPIsMovieFullscreen, KPIsMovieFullscreenFormData{.MovieID = addendum->movieID});
}

void MoviePlayerWebViewDialogPresenter::LeaveFullScreen() {
  // The page's exit message, the end of the web view and the end of the dialog can all lead here
  // for one full screen. The first call does the work, and a page that never entered it leaves the
  // orientation alone.
  if (!fullScreen_) return;
  fullScreen_.reset();
  AndroidBackKey::LockBackKey = false;
  Display::SetOrientation(Display::Orientation::Portrait);
}

Task<> MoviePlayerWebViewDialogPresenter::FetchArticleDetails(int articleId) {
  // The page stops before the request starts, so its video does not play on while the article is
  // fetched.
  view->webViewBody->DestroyWebView();
  const auto answer = co_await Accepted(Api().Request<HomesArticleDetailsRequestData>(
      ApiPaths::HomesGetArticleDetails,
      HomesGetArticleDetailsFormData{.ArticleId = articleId, .ClickArea = ClickArea()}));
  // Once the article's entry lay on top of it, this dialog's could not be removed and would cost a press.
  BackKeyStack().RemoveList(view->PushedBackKey());
  // Keeps this movie's addendum as the latest entry of the history; its form is what a later
  // return needs to fetch the page again.
  DialogManager::Instance().articleDetailHistory.emplace_front(addendum);
  co_await articles::OpenArticle(std::make_shared<articles::HomeArticleWebDetailsAddendum>(
      articles::HomeArticleWebDetailsAddendum{.articleDetails = *answer.result.article, .articleId = articleId}));
  view->Close();
}

// The new page replaces this one and leaves no entry in the history, unlike the step to an
// article. The next dialog gets an empty close action, as the one given to this dialog belongs to
// its own closing.
Task<> MoviePlayerWebViewDialogPresenter::FetchMoviePlayer(int movieId) {
  view->webViewBody->DestroyWebView();
  const auto next = co_await FetchMoviePage({.MovieId = movieId, .ClickArea = ClickArea()}, {});
  // After this line nothing of the dialog is used: `next` is a local that already holds the
  // fetched page.
  view->Close();
  OpenMoviePlayerWebViewDialog(next);
}

Task<> MoviePlayerWebViewDialogPresenter::BackWebView() {
  // While the web view can go back by itself, the dialog stays open.
  if (view->webViewBody->GoBack()) co_return;
  view->Close();
  // False also covers a failed fetch, so the user returns to the dialogs hidden before and is not
  // left without a screen.
  if (!co_await ReopenFromBackHistory()) {
    DialogManager::Instance().SetActiveAllDialogs<MoviePlayerWebViewDialogView>(true);
  }
}

Task<> TRVPWebViewDialogPresenter::Initialized() {
  view->OnClose.Subscribe(view, addendum->closeAction);
  view->SetActiveFooter(true);
  // Set before the HTML is loaded, so that an early move to the closing address is noticed too.
  view->CloseAtAddresses({kConsentEndAddress});
  view->webViewBody->OnMessage.Subscribe(this, [](const QString& message, const QString&) { OnHockMessage(message); });
  view->webViewBody->LoadHtml(addendum->html, PartnerPlayerOptions(WebFrame::Headers(addendum->customHeaders)));
  co_return;
}

// Messages other than book links are ignored. The parameter is a copy because the coroutine still
// reads it after the request, for the error text.
Task<> TRVPWebViewDialogPresenter::OnHockMessage(QString message) {
  using namespace books;
  if (!message.startsWith(WEBVIEW_RELATED_BOOK_DETAIL)) co_return;
  const auto detail = co_await BookApi().Request<BookDetailRequestData>(
      BookApiPaths::TitleDetails, TransrateType::Get,
      {{"title_id", GetWebViewElement(message, WEBVIEW_RELATED_BOOK_DETAIL)}});
  if (!detail) throw HandledError("the book server has no answer for " + message);
  co_await OpenTitleDetail(
      std::make_shared<BookDetailAddendum>(BookDetailAddendum{.title = detail->title, .result = detail}));
}

}  // namespace korvel::media
