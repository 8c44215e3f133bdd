/*
 * Splits a page of the feed into one-day pages and keeps the blocks made from them by date.
 * InitializedPresenter makes, loads and queues the blocks of new days, and SetParentView then
 * empties that queue into the scroller. Changes to known days go through Modify, which cuts the
 * page up in the same way. The article blocks are also held in a list of their own, through which
 * a browsed article is marked.
 */
#include "home/blocks/each_day_area.h"

#include "home/blocks/banner_areas.h"
#include "home/blocks/day_blocks.h"
#include "home/feed/home_model.h"

namespace korvel::home {
namespace {

// A page that holds only `day`, its videos, and the banner for the `place`-th day of the feed.
HomesArticlesRequestData PageOfDay(const HomesArticlesResultData& page, const DateArticles& day, int place) {
  HomesArticlesRequestData record;
  record.result.articles.date_articles = {day};
  record.result.channel_master = page.channel_master;
  // Videos belong to a day when the date texts are equal. Without a match the list stays empty,
  // and MakeBlocks then makes no video block.
  const auto movies = std::ranges::find(page.date_movies, day.date, &DateMovies::date);
  if (movies != page.date_movies.end()) record.result.date_movies = {*movies};
  const auto banner = std::ranges::find(page.banners, place, &HomesBanner::place);
  if (banner != page.banners.end()) record.result.banners = {*banner};
  return record;
}

}  // namespace

Task<> EachDayAreaPresenter::InitializedPresenter(HomesArticlesRequestData page) {
  std::vector<Task<>> loads;
  // Places start at 1 and run on across pages: with 10 days known, the first day of the next page
  // has place 11.
  int place = static_cast<int>(eachDayPresenters_.size());
  for (const DateArticles& day : page.result.articles.date_articles) {
    const auto record = PageOfDay(page.result, day, ++place);
    // A known day keeps its blocks; its new contents arrive through Modify.
    if (eachDayPresenters_.Contains(day.date)) continue;
    eachDayPresenters_.Add(day.date, MakeBlocks(record.result));
    for (const auto& block : eachDayPresenters_[day.date]) {
      loads.push_back(block->InitializedPresenter(record));
      addEachDayPresenters_.push_back(block);
    }
  }
  // `hasTail_` is set only when the last page is reached, so the tail is made once. This stands
  // after the loop so that the tail follows the days, and so that the emptiness test counts this
  // page's days too.
  if (IsLastPage(page) && !std::exchange(hasTail_, true)) {
    const auto tail = std::make_shared<ScrollTailedAreaPresenter>();
    loads.push_back(tail->InitializedPresenter(page));
    tail->IsCategory = categoryId_ > 0;
    tail->model.IsEmptyArticleData = eachDayPresenters_.empty();
    addEachDayPresenters_.push_back(tail);
  }
  co_await WhenAll(loads);
}

// The order here is the order within the day. The kinds of block are settled now: Modify updates
// these blocks but adds none.
EachDayAreaPresenter::Blocks EachDayAreaPresenter::MakeBlocks(const HomesArticlesResultData& day) {
  const auto articles = std::make_shared<EachDayArticleAreaPresenter>(categoryId_);
  articles->BrowsedArticleEvent.Forward(this, BrowsedArticleEvent);
  eachDayArticlePresenters_.push_back(articles);

  Blocks blocks{articles};
  if (!day.date_movies.empty()) blocks.push_back(std::make_shared<EachDayMovieAreaPresenter>());
  if (!day.banners.empty()) blocks.push_back(std::make_shared<BannerAreaPresenter>());
  return blocks;
}

// Places are counted from 1 again, so the page is taken to begin with the first day of the feed.
// Days without blocks are passed over but still counted.
void EachDayAreaPresenter::Modify(const HomesArticlesRequestData& page) {
  int place = 0;
  for (const DateArticles& day : page.result.articles.date_articles) {
    const auto record = PageOfDay(page.result, day, ++place);
    if (const Blocks* blocks = eachDayPresenters_.Find(day.date)) {
      for (const auto& block : *blocks) block->Modify(record);
    }
  }
}

void EachDayAreaPresenter::SetParentView(const Ref<HomeScrollerDelegate>& parent) {
  // The exchange empties the queue, so a block gets its parent once and a call without new blocks
  // does nothing.
  for (const auto& block : std::exchange(addEachDayPresenters_, {})) block->SetParentView(parent);
}

void EachDayAreaPresenter::SetBrowseArticle(int articleId) {
  for (const auto& day : eachDayArticlePresenters_) day->SetBrowseArticle(articleId);
}

}  // namespace korvel::home
