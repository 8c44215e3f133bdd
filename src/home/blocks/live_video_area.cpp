/*
 * Shows the live and scheduled videos of the feed and opens the one that is tapped. The model
 * keeps videos and channel names by id, with start and length turned into display text when first
 * loaded. The view keeps a row per video id, which Setup creates and Refresh refills; a later page
 * goes through the model first and then to the existing rows. A tap carries just the id, and the
 * presenter looks up the video in the model.
 */
#include "home/blocks/live_video_area.h"

#include "app/main_scene_presenter.h"
#include "contracts/media.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "home/feed_metrics.h"
#include "media/movie_list/movie_texts.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::home {

QString LiveVideoAreaModel::PublishDateAdjustment(const QString& date, DateTime now) {
  const auto start = DateTime::Parse(date);
  if (!start) throw HandledError(Format("a live video starts at \"{0}\"", date));
  // A start that still lies ahead counts as zero, and so reads as 0 minutes.
  const TimeSpan elapsed = std::max(now - *start, TimeSpan());
  const int days = elapsed.Days();
  if (days == 0 && elapsed.Hours() == 0) return GetText("MovieUploadMinutes", elapsed.Minutes());
  if (days == 0) return GetText("MovieUploadHours", elapsed.Hours());
  // The divisions round down: 7 days still read as days, 8 to 13 as 1 week, 30 as 4 weeks, 31 as 1
  // month and 364 as 11 months. From 365 to 729 days it is 1 year, and from 730 on the part of
  // `date` before the first space.
  if (days <= 7) return GetText("MovieUploadDays", days);
  if (days < 31) return GetText("MovieUploadWeeks", days / 7);
  if (days < 365) return GetText("MovieUploadMonths", days / 31);
  return days / 365 == 1 ? GetText("MovieUploadYear", 1) : date.section(' ', 0, 0);
}

QString LiveVideoAreaModel::AddOpenSchedule(const QString& date) {
  return GetText("MovieLive-OpenSchedule-Affix", date);
}

// The start is overwritten by its display text, so this needs a movie as it was sent. A standby
// video's start is not parsed, so an unreadable one throws just for a video on air.
HomeMovies LiveVideoAreaModel::ForDisplay(HomeMovies movie) {
  movie.live_start_time = movie.is_standby ? AddOpenSchedule(movie.live_start_time)
                                           : PublishDateAdjustment(movie.live_start_time, WallClock::Now());
  movie.playback_time = media::SetUpTime(movie.playback_time);
  return movie;
}

void LiveVideoAreaModel::Initialized(const HomesArticlesRequestData& page) {
  // An unreadable start ends the loading here by its exception, before `IsExist` is set.
  for (const auto& movie : page.result.live_movies) liveVideos.Add(movie->movie_id, ForDisplay(*movie));
  for (const auto& channel : page.result.channel_master) channelNames.Add(channel.channel_id, channel.name);
  IsExist = !liveVideos.empty();
}

void LiveVideoAreaModel::Reflesh(const HomesArticlesRequestData& page) {
  for (const auto& movie : page.result.live_movies) {
    if (auto* known = liveVideos.Find(movie->movie_id)) *known = *movie;
  }
  for (const auto& channel : page.result.channel_master) {
    if (auto* known = channelNames.Find(channel.channel_id)) *known = channel.name;
  }
}

void LiveVideoItemAreaView::SetupItem(const HomeMovies& movie, const QString& channelName) {
  standby = movie.is_standby;
  statusText->SetTextKey(movie.is_standby ? "MovieLiveStatus-Standby" : "MovieLiveStatus-InLive");
  ShowPicture(rawImageThumbnail, movie.thumbnail_url);
  textMovieLength->SetText(movie.playback_time);
  textMovieTitle->SetText(movie.title);
  textChannelName->SetText(channelName);
  textChannelName->setVisible(!channelName.isEmpty());
  textDate->SetText(movie.live_start_time);
}

namespace {

// An unknown channel gives an empty name, for which SetupItem hides the channel label.
QString ChannelNameOf(const LiveVideoAreaModel& model, const HomeMovies& movie) {
  const QString* name = model.channelNames.Find(movie.channel_id);
  return name ? *name : QString();
}

}  // namespace

void LiveVideoAreaView::Setup(const LiveVideoAreaModel& model, const std::function<void(int movieId)>& onClicked) {
  // Rows are hidden and never erased, so a video that returns gets its old row back and its
  // listener is not registered twice.
  for (const auto& [id, row] : videos_) row->setVisible(model.liveVideos.Contains(id));
  std::vector<HomeMovies> movies;
  for (const auto& [id, movie] : model.liveVideos) {
    if (!videos_.contains(id)) movies.push_back(movie);
  }
  // `false` sorts before `true`, so videos on air come first, and the stable sort keeps the
  // model's order within both groups: standby 4, live 5, live 6 becomes 5, 6, 4. Rows that exist
  // already are not moved.
  std::ranges::stable_sort(movies, {}, &HomeMovies::is_standby);
  for (const HomeMovies& movie : movies) {
    const auto row = videos_.emplace(movie.movie_id, rowTemplate.Instantiate(liveGroup)).first->second;
    row->SetupItem(movie, ChannelNameOf(model, movie));
    RegisterClickListener(row->button, std::bind_front(onClicked, movie.movie_id));
  }
  if (!movies.empty()) LayoutNow(liveGroup);
}

// Videos without a row are skipped, as making rows is left to Setup.
void LiveVideoAreaView::Refresh(const LiveVideoAreaModel& model) {
  for (const auto& [id, movie] : model.liveVideos) {
    if (const auto row = videos_.find(id); row != videos_.end())
      row->second->SetupItem(movie, ChannelNameOf(model, movie));
  }
}

void LiveVideoAreaPresenter::Initialized() {
  view->Setup(model, [self = Shared(this)](int movieId) {
    // The video is looked up at the tap, so the choice of dialog follows the model's latest data;
    // an id that is no longer there does nothing.
    if (const HomeMovies* movie = self->model.liveVideos.Find(movieId)) OpenDialog(movie->movie_id, movie->is_trvp);
  });
}

void LiveVideoAreaPresenter::Modify(const HomesArticlesRequestData& page) {
  // The model goes first because Refresh reads from it; without a view the model alone changes.
  model.Reflesh(page);
  if (HasView()) view->Refresh(model);
}

// Counts the videos in the model, so hidden rows take no height.
qreal LiveVideoAreaPresenter::GetObjectSize() const {
  return FeedMetrics::headingHeight + FeedMetrics::liveItemHeight * std::ssize(model.liveVideos);
}

void LiveVideoAreaPresenter::OpenDialog(int movieId, bool isPartnerVideo) {
  const MovieDetailsFormData form{.MovieId = movieId, .ClickArea = Main().GetScreenName("LiveVideoAreaPresenter")};
  if (isPartnerVideo) {
    media::FetchAndOpenPartnerMovie(form);
  } else {
    media::FetchAndOpenMovie(form);
  }
}

}  // namespace korvel::home
