/*
 * Fills the two kinds of movie row, those of the plain list and those of a category block, which
 * share `ShowMovie`. A tap goes to the listener given from outside. The list's row marks itself as
 * browsed, while a category row hands the listener a callback that sets its look.
 */
#include "media/movie_list/movie_rows.h"

#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "media/movie_list/movie_texts.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::media {

// The result points into `channels`, so it must not be kept beyond that vector. With duplicate ids
// the first one wins.
const ChannelMaster* FindChannel(const std::vector<ChannelMaster>& channels, int id) {
  const auto found = std::ranges::find(channels, id, &ChannelMaster::channel_id);
  return found == channels.end() ? nullptr : &*found;
}

void MovieRowView::ShowMovie(const MovieInList& movie) {
  title->SetText(movie.title);
  length = SetUpTime(movie.playback_time);
  browsed = movie.is_browsed;
  if (movie.thumbnail_url.isEmpty()) LogUtility::Print(this, "SetUpView()", "Null or empty movie thumbnail!");
  ShowPicture(thumbnail, movie.thumbnail_url);
}

void MovieTopItemView::SetUpView(const MovieInList& movie, const ChannelMaster* channel) {
  cachedMovieDetail_ = movie;
  ShowMovie(movie);
  channelName = channel ? channel->name : GetText("MovieNoChannelFound");
  date = movie.published_date;
  isPickup = movie.is_pickup;
}

void MovieTopItemView::SetAvatar(const QString& url) const { ShowPicture(avatar, url); }

void MovieTopItemView::RegisterGeneralClickListener(MovieClickListener listener) {
  if (!listener) return;
  RegisterClickListener(button, this, [this, listener = std::move(listener)] {
    // The movie is read at the tap, so a row that was filled again hands over its latest one. The
    // second argument stays empty because the row marks itself.
    listener(cachedMovieDetail_, {});
    SetBrowsed(true);
  });
}

void MovieCategoryListItemView::SetUpView(const MovieInList& movie, const ChannelMaster* channel,
                                          MovieClickListener listener) {
  ShowMovie(movie);
  IsBrowsed = movie.is_browsed;
  // An empty name is treated like a missing channel.
  channelName = channel && !channel->name.isEmpty() ? channel->name : GetText("MovieNoChannelFound");
  date = PublishDateAdjustment(movie.published_date, WallClock::Now());
  RegisterClickListener(button, this, [this, movie, listener = std::move(listener)] {
    // Set even without a listener; the look changes only when the listener calls back or
    // `UpdateViewedStyle` runs.
    IsBrowsed = true;
    if (listener) listener(movie, [self = Ref(this)](bool viewed) { self->SetViewedStyle(viewed); });
  });
}

void MovieCategoryView::SetUpView(const std::vector<std::shared_ptr<MovieInList>>& movies,
                                  const MovieClickListener& listener, const std::vector<ChannelMaster>& channelInfo) {
  // Without movies, the rows and `items` stay as they were.
  if (movies.empty()) return;
  items = FillRows(content, rowTemplate, movies, [&](const auto& row, const auto& movie) {
    row->SetUpView(*movie, FindChannel(channelInfo, movie->channel_id), listener);
  });
}

}  // namespace korvel::media
