/*
 * Shows a movie in the native player and leads on to its related movies and articles. The
 * presenter hands the addendum's details to the view, which loads the video and sizes the picture
 * from the movie's aspect ratio and its own bounds. A tap on a related movie fetches its details
 * and opens a new player dialog, while an article opens through the articles module. The view
 * keeps one mode flag, and every change of mode or geometry passes through SetFullScreen, so the
 * picture's size follows both.
 */
#include "media/native_player/movie_player_dialog.h"

#include "api/api_request_manager.h"
#include "contracts/articles.h"
#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/opener.h"
#include "platform/text/format.h"

namespace korvel::media {
namespace {

// Compares the whole name, case included, and returns a copy of the first match, so the result
// does not depend on the list staying alive.
std::optional<ChannelMaster> MatchChannelNameToMaster(const QString& channelName,
                                                      const std::vector<ChannelMaster>& channelMasters) {
  const auto found = std::ranges::find(channelMasters, channelName, &ChannelMaster::name);
  return found == channelMasters.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

Task<> OpenMoviePlayerDialog(MoviePlayerDialogAddendum addendum) {
  return DialogManager::ChangeScreen<MoviePlayerDialogPresenter>(std::move(addendum));
}

qreal MoviePlayerDialogView::ParseAspectRatio(const AspectRatio& aspectRatio) {
  const double width = ParseDouble(aspectRatio.width).value_or(0);
  const double height = ParseDouble(aspectRatio.height).value_or(0);
  // Texts of "16" and "9" give about 1.78. A missing, zero or negative side takes the default, and
  // isnormal turns away a quotient that overflowed to infinity or sank to zero. The ratio is
  // therefore fit to divide by in GetAdjustedSizeDelta.
  return width > 0 && height > 0 && std::isnormal(width / height) ? width / height : DEFAULT_ASPECT_RATIO;
}

QSizeF MoviePlayerDialogView::GetAdjustedSizeDelta(QSizeF screenBounds, qreal ratio, bool isShrank) {
  if (isShrank) return {screenBounds.width(), screenBounds.width() / ratio};
  // The turned picture's length runs along the screen's height, and its height along the screen's
  // width. On a 360 by 800 screen, 16:9 gives min(640, 800), so 640 by 360; a ratio of 2.5 would
  // need 900, so the height limits it to 800 by 320. Shrunk, 16:9 gives 360 by 202.5.
  const qreal length = std::min(screenBounds.width() * ratio, screenBounds.height());
  return {length, length / ratio};
}

void MoviePlayerDialogView::Initialized() {
  videosList->OnChangedRelatedVideoAreaSize.Subscribe(this, &MoviePlayerDialogView::ChangeRelatedVideoContainerHeight);
  RegisterClickListener(buttonFullScreen, this, &MoviePlayerDialogView::CheckFullScreen);
}

void MoviePlayerDialogView::SetUpView(const QString& ytUrl, const AspectRatio& videoAspectRatio) {
  LogUtility::Print(this, "SetUpView()", "Loading URL: " + ytUrl);
  ytLoader->Load(ytUrl, YTVideoLoadOption::FetchURL);
  ratio_ = ParseAspectRatio(videoAspectRatio);
  // Must follow the new ratio, because this call computes the picture's size from it.
  OnShrinkScreen();
}

void MoviePlayerDialogView::SetUpVideoTitle(const MovieDetail& movie) const {
  movieTitle->SetText(movie.title);
  const bool hasBoth = !movie.channel_name.isEmpty() && !movie.published_date.isEmpty();
  channelAndDate->SetText(movie.channel_name + (hasBoth ? "・" : "") + movie.published_date);
}

void MoviePlayerDialogView::SetUpChannelIcon(const QString& channelThumbUrl, Action onChannelIconClickListener) const {
  RegisterClickListener(channelButton, std::move(onChannelIconClickListener));
  ShowPicture(channelRawImage, channelThumbUrl);
}

void MoviePlayerDialogView::geometryChange(const QRectF& now, const QRectF& before) {
  DialogBaseView::geometryChange(now, before);
  // Keeps the current mode and recomputes the size for the new bounds. Before SetUpView has run,
  // the default ratio is used.
  SetFullScreen(isFullScreen);
}

void MoviePlayerDialogView::SetFullScreen(bool full) {
  isFullScreen = full;
  pictureSize = GetAdjustedSizeDelta(size(), ratio_, !full);
}

// While the list folds, what lies below it stays where it is on the screen.
void MoviePlayerDialogView::ChangeRelatedVideoContainerHeight(qreal height) {
  // Has to be measured before setHeight, after which the difference would be zero. It is negative
  // while the list unfolds, and the offset is then left alone. With an offset of 900 and a list
  // shorter by 500, the content moves to 400.
  const qreal shrunk = videosList->height() - height;
  const qreal offset = movieInfoContainer->Offset().y();
  videosList->setHeight(height);
  if (shrunk > 0 && offset > shrunk) movieInfoContainer->SetOffset({0, offset - shrunk});
}

Task<> MoviePlayerDialogPresenter::Initialized() {
  LogUtility::Print(this, "InitAddendum", "InitAddendum() called.");
  if (!HasAddendum()) co_return;
  const MovieDetail& movie = addendum->movieDetail;
  view->SetUpView(movie.url, movie.aspect_ratio);
  view->SetUpVideoTitle(movie);
  ShowChannel();
  view->videosList->Initialize(
      movie.relation_movies, [this](const RelatedMovie& related) { FetchMovieDetailsAndRedirect(related); },
      addendum->channelMasters);
  view->articlesList->Initialize(movie.relation_articles,
                                 std::bind_front(&MoviePlayerDialogPresenter::FetchArticleDetails, this));
  view->footer->OnClickBackButton(this, &MoviePlayerDialogPresenter::OnBack);
  // The callback is optional: the player opened from a related movie, for one, has none.
  if (addendum->movieViewCallback) addendum->movieViewCallback(true);
}

void MoviePlayerDialogPresenter::OnBack() const {
  // From full screen, the first press returns to the small picture and the next one closes the
  // dialog.
  if (view->IsShrinkScreen()) {
    view->Close();
  } else {
    view->OnShrinkScreen();
  }
}

void MoviePlayerDialogPresenter::ShowChannel() const {
  auto channel = addendum->channelMaster;
  // The channel given by the opener takes precedence, and the name is the fallback. If neither
  // finds one, the icon gets no picture and no listener.
  if (!channel) channel = MatchChannelNameToMaster(addendum->movieDetail.channel_name, addendum->channelMasters);
  if (!channel) return;
  // The address is copied into the listener, as `channel` ends with this method.
  view->SetUpChannelIcon(channel->thumbnail_url, [url = channel->url] {
    if (IsWebUrl(url)) Opener::Open(url);
  });
}

Task<> MoviePlayerDialogPresenter::FetchMovieDetailsAndRedirect(RelatedMovie movie) {
  // Pauses first, so that this movie does not play on during the request or behind the next
  // dialog.
  view->buttonPause->Click();
  LogUtility::Print(this, "FetchMovieDetailsAndRedirect",
                    Format("getting details for movie with id {0}", movie.movie_id));
  const auto answer = co_await Api().Request<MovieDetailsRequestData>(
      ApiPaths::MovieDetails, MovieDetailsFormData{.MovieId = movie.movie_id, .ClickArea = ClickArea()});
  LogUtility::Print(this, "FetchMovieDetailsAndRedirect", "Finished API call.. Switching to Player...");
  if (addendum->channelMasters.empty()) {
    LogUtility::PrintWarning(this, "FetchMovieDetailsAndRedirect", "Missing Channel Master from movies/getMovies API.");
  }
  // The row's channel id is looked up in this dialog's list, whereas the next dialog receives the
  // list from the answer. If the id is not found, ShowChannel there tries the channel's name in
  // that new list.
  const ChannelMaster* channel = FindChannel(addendum->channelMasters, movie.channel_id);
  OpenMoviePlayerDialog({.movieDetail = answer.result.movie,
                         .channelMaster = channel ? std::optional(*channel) : std::nullopt,
                         .channelMasters = answer.result.channel_master});
}

void MoviePlayerDialogPresenter::FetchArticleDetails(const RelatedArticle& article,
                                                     const Ref<RelatedArticleViewPart>& row) const {
  view->buttonPause->Click();
  articles::FetchAndOpenArticle({.ArticleId = article.article_id, .ClickArea = ClickArea()}, {.markVisited = [row] {
                                  // The row may be gone by the time the article calls back, hence
                                  // the check.
                                  if (row) row->SetVisitedStyle(true);
                                }});
}

}  // namespace korvel::media
