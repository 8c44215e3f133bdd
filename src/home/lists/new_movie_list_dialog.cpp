#include "home/lists/new_movie_list_dialog.h"

#include "framework/shared/rows.h"

namespace korvel::home {

Task<> DateNewMovieListDialogPresenter::Initialized() {
  const auto& movies = addendum->Movies;
  if (!movies.empty()) view->dateText->SetText(ReformatDate(movies.front()->published_date, "yyyy.MM.dd"));
  const auto bind = [this](const Ref<DateNewMovieBlockView>& block, const std::shared_ptr<HomeMovies>& movie) {
    DateNewMovieBlockPresenter::Initialized(
        block,
        {.OnClickedEvent = addendum->OnClickedEvent, .Movie = movie, .Channel = ChannelOf(*movie, addendum->Channels)});
  };
  FillRows(view->customVerticalLayout, view->blockTemplate, movies, bind, view->emptyState);
  view->customVerticalLayout->LayoutRebuild();
  co_return;
}

Task<> OpenDateNewMovieListDialog(DateNewMovieListDialogAddendum addendum) {
  return DialogManager::ChangeScreen<DateNewMovieListDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::home
