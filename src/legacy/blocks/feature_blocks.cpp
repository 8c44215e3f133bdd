#include "legacy/blocks/feature_blocks.h"

namespace korvel::legacy {
namespace {

// Of several channels with the movie's id, the last counts.
QString ChannelName(const HomeMovies& movie, const std::vector<HomeMovieChannelMaster>& channels) {
  const auto found =
      std::ranges::find(channels.rbegin(), channels.rend(), movie.channel_id, &HomeMovieChannelMaster::channel_id);
  return found == channels.rend() ? QString() : found->name;
}

}  // namespace

void HomeKYACampaignGroupView::SetupArticle(const HomesArticle& article, const ArticleAction& onClick) {
  const auto item = itemTemplate.Instantiate(verticalLayout);
  item->InsertTags(article.labels, article.title);
  RegisterClickListener(item->button, onClick, article);
}

void HomeLiveMovieGroupView::SetupLiveSection(std::vector<std::shared_ptr<HomeMovies>> movies,
                                              const std::vector<HomeMovieChannelMaster>& channels,
                                              const LiveMovieAction& onClick) {
  std::ranges::stable_sort(movies, {}, &HomeMovies::is_standby);
  for (const auto& movie : movies) {
    Guarded([&] {
      const HomeMovies shown = home::LiveVideoAreaModel::ForDisplay(*movie);
      const auto block = blockTemplate.Instantiate(blocks);
      block->SetupItem(shown, ChannelName(shown, channels));
      RegisterClickListener(block->button, onClick, *movie);
    });
  }
}

}  // namespace korvel::legacy
