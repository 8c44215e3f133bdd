/*
 * Fills the group of one day's videos and the rows in it. The group presenter copies its addendum
 * into a shared model, draws the first few videos from it and hands each to the block presenter
 * along with its channel. The "more" button holds the same model, so its dialog still gets the
 * whole list after the caller's addendum is gone.
 */
#include "home/rows/new_movie_blocks.h"

#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"

namespace korvel::home {

HomeMovieChannelMaster ChannelOf(const HomeMovies& movie, const std::vector<HomeMovieChannelMaster>& channels) {
  const auto found = std::ranges::find(channels, movie.channel_id, &HomeMovieChannelMaster::channel_id);
  return found == channels.end() ? HomeMovieChannelMaster() : *found;
}

void DateNewMovieBlockPresenter::Initialized(const Ref<DateNewMovieBlockView>& view,
                                             const DateNewMovieBlockAddendum& addendum) {
  const HomeMovies& movie = *addendum.Movie;
  view->titleText->SetText(movie.title);
  view->channelText->SetText(addendum.Channel.name);
  view->dateText->SetText(movie.published_date);
  ShowPicture(view->thumbnailImage, movie.thumbnail_url);
  view->SetBrowse(movie.is_browsed);

  // `OnClickedEvent` gets a copy of the model and may keep it longer than the row lives, hence the
  // test of `view`.
  const DateNewMovieBlockModel model{addendum.Movie, addendum.Channel, addendum.OnCloseMovieDetail, [view] {
                                       if (view) view->SetBrowse(true);
                                     }};
  RegisterClickListener(view->button, [model, onClicked = addendum.OnClickedEvent] {
    model.onBrowsedMovieDetail();
    if (onClicked) onClicked(model);
  });
}

void DateNewMovieGroupPresenter::Initialized(const Ref<DateNewMovieGroupView>& view,
                                             const DateNewMovieGroupAddendum& addendum) {
  const auto model = std::make_shared<const DateNewMovieGroupModel>(addendum);
  // A group can be filled again, and a listener left from before would open its old list too.
  ButtonUtility::RemoveAllButtonListener(view->moreButton);
  RegisterClickListener(view->moreButton, [model] { OpenDateNewMovieListDialog(model->Addendum()); });
  // Five videos give three rows, two give two.
  FillRows(view->blockGroupTransform, view->dateNewMovieBlockViewBase,
           model->Movies() | std::views::take(HomeMovieViewNum),
           [&](const Ref<DateNewMovieBlockView>& block, const std::shared_ptr<HomeMovies>& movie) {
             DateNewMovieBlockPresenter::Initialized(block, {.OnClickedEvent = model->OnClickedEvent(),
                                                             .Movie = movie,
                                                             .Channel = ChannelOf(*movie, model->Channels())});
           });
  LayoutNow(view);
}

}  // namespace korvel::home
