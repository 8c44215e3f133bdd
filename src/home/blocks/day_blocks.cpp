/*
 * Fills and sizes the cells of one day's articles and videos, and the closing message after the
 * last day. A model copies its part out of a page, and its presenter hands that to the view;
 * heights come from the model or a constant, so they do not depend on how far the view is built.
 * The article view adds its rows bit by bit: setup, scrolling and a frame loop all append through
 * MakeRows, and share an article list and a row list in which row n shows article n.
 */
#include "home/blocks/day_blocks.h"

#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "contracts/media.h"
#include "home/feed/new_home_presenter.h"
#include "home/feed_metrics.h"

namespace korvel::home {

// The record must hold a day, as `at(0)` throws on an empty list; further days in it are ignored.
void EachDayArticleAreaModel::Initialized(const HomesArticlesRequestData& record) {
  IsExist = true;
  article = record.result.articles.date_articles.at(0);
}

// Without a ScrollView above the view, `scroll_` stays null and RowsWantedNow asks for all the
// rows at once.
void EachDayArticleAreaView::OnCreated() {
  scroll_ = Ancestor<ScrollView>(this);
  if (scroll_) scroll_->OnScrolled.Subscribe(this, [this] { MakeRows(RowsWantedNow()); });
}

void EachDayArticleAreaView::SetDate(const QString& text) { heading->dateText->SetText(text + '.'); }

void EachDayArticleAreaView::SetWeek(int dayOfWeek) {
  heading->SetWeekPicture(dayOfWeek >= 0 ? weekSpriteTable.value(dayOfWeek) : QString());
}

// The callback, the articles and the flag are stored before any row is touched, because MakeRows
// and the row listeners read them from the members.
void EachDayArticleAreaView::SetupArticles(std::vector<std::shared_ptr<HomesArticle>> articles, bool isToday,
                                           ArticleBlockView::OnClick onClickedArticle) {
  onClickedArticle_ = std::move(onClickedArticle);
  articles_ = std::move(articles);
  isToday_ = isToday;
  // Refills the rows that exist already. With 5 rows and 3 articles, rows 0 to 2 are refilled and
  // 3 and 4 are hidden below but kept; with 3 rows and 5 articles, the last 2 are left to
  // MakeRows.
  for (size_t index = 0; index < std::min(articles_.size(), articleBlockList_.size()); ++index) {
    articleBlockList_[index]->SetUpView(articles_[index], isToday_);
    articleBlockList_[index]->SetupLikeCount(articles_[index]->article_like_count);
  }
  for (size_t index = 0; const auto& row : articleBlockList_) row->setVisible(index++ < articles_.size());
  MakeRows(RowsWantedNow());
  MakeRowsOverFrames();
}

// The listener looks up `onClickedArticle_` at the tap, so a row reused for another day calls the
// newest callback. That is why the refill in SetupArticles passes no listener.
void EachDayArticleAreaView::AddRow(const std::shared_ptr<HomesArticle>& article, bool isToday) {
  const auto row = articleBlockList_.emplace_back(articleBlockViewBase.Instantiate(rows));
  row->SetUpView(article, [this](const Ref<ArticleBlockView>& tapped) { onClickedArticle_(tapped); }, isToday);
}

// The row count is also the index of the next article, so rows must be appended in order. A
// `count` at or below the present number does nothing; rows are never removed here.
void EachDayArticleAreaView::MakeRows(size_t count) {
  while (articleBlockList_.size() < std::min(count, articles_.size())) {
    const auto& article = articles_[articleBlockList_.size()];
    AddRow(article, isToday_);
    articleBlockList_.back()->SetupLikeCount(article->article_like_count);
  }
}

// 0 means that nothing needs making now: either no row is missing, or the day is away from the
// window.
size_t EachDayArticleAreaView::RowsWantedNow() const {
  if (articleBlockList_.size() >= articles_.size()) return 0;
  if (!scroll_) return articles_.size();
  // A row's height around the window, so that none is ever short in it.
  const qreal rowHeight = FeedMetrics::articleBlockHeight;
  const qreal nearTop = -rowHeight;
  const qreal nearBottom = scroll_->height() + rowHeight;
  const qreal top = rows->mapToItem(scroll_.Get(), QPointF()).y();
  const auto count = static_cast<qreal>(articles_.size());
  // For example, with rows 100 high, a window of 800 and 10 articles, a `top` of 300 gives (900 -
  // 300) / 100 = 6 rows. With a `top` of -1200 the day ends at -200, above the near edge of -100,
  // and the result is 0.
  if (top + count * rowHeight < nearTop || top > nearBottom) return 0;
  return static_cast<size_t>(std::clamp(std::ceil((nearBottom - top) / rowHeight), 0.0, count));
}

// One loop runs at a time. It reads `articles_` anew on each frame, so a day set up while it runs
// is picked up without starting another.
void EachDayArticleAreaView::MakeRowsOverFrames() {
  if (articleBlockList_.size() >= articles_.size() || isMakingRows_) return;
  isMakingRows_ = true;
  motion_ = FrameClock::Instance().BeginMotion();
  makingRows_ = EveryFrame(this, [this] {
    // The `+ 1` keeps the loop moving when the day is away from the window and RowsWantedNow gives
    // 0; otherwise it would never end.
    MakeRows(std::max(RowsWantedNow(), articleBlockList_.size() + 1));
    if (articleBlockList_.size() < articles_.size()) return;
    makingRows_.Cancel();
    motion_.Release();
    isMakingRows_ = false;
  });
}

void EachDayArticleAreaView::SetBrowseArticle(int articleId) {
  const auto row = std::ranges::find(articleBlockList_, articleId, &ArticleBlockView::Id);
  if (row != articleBlockList_.end()) (*row)->SetVisitedStyle(true);
}

void EachDayArticleAreaPresenter::Initialized() { SetupArticle(); }

// A date that does not read as one shows as it stands, without a weekday.
void EachDayArticleAreaPresenter::SetupArticle() {
  const auto day = DateTime::Parse(model.article.date);
  view->SetDate(day ? day->ToString("yyyy.MM.dd") : model.article.date);
  view->SetWeek(day ? day->DayOfWeek() : -1);
  view->SetupArticles(model.article.articles, IsToday(model.article.date),
                      std::bind_front(&EachDayArticleAreaPresenter::OnClickedArticleBlock, Shared(this)));
}

// Counts the model's articles, not the view's rows, so the height is right while rows are still
// being made.
qreal EachDayArticleAreaPresenter::GetObjectSize() const {
  return FeedMetrics::dateTextHeight + FeedMetrics::articleBlockHeight * std::ssize(model.article.articles);
}

// The order of the conditions matters: once the block was shown, the article is marked even if
// there is no view now, and the view is touched last.
void EachDayArticleAreaPresenter::SetBrowseArticle(int articleId) {
  if (WasShown() && MarkBrowsed(model.article.articles, articleId) && HasView()) view->SetBrowseArticle(articleId);
}

void EachDayArticleAreaPresenter::OnClickedArticleBlock(const Ref<ArticleBlockView>& row) const {
  BrowsedArticleEvent.Raise(row->Id());
  OpenFeedArticle(row->Id(),
                  categoryId_ != 0 ? Format("Categories_{0}", categoryId_) : NewHomePresenter::NewArrivalText);
}

void EachDayMovieAreaModel::Initialized(const HomesArticlesRequestData& record) {
  if (record.result.date_movies.empty()) return;
  IsExist = true;
  movies = record.result.date_movies.front().movies;
  channels = record.result.channel_master;
}

void EachDayMovieAreaPresenter::Initialized() {
  DateNewMovieGroupPresenter::Initialized(
      view->group, {.OnClickedEvent = OnClickedMovie, .Movies = model.movies, .Channels = model.channels});
}

// The videos count up to HomeMovieViewNum, while the height of the "more" part is added whatever
// their number.
qreal EachDayMovieAreaPresenter::GetObjectSize() const {
  const int shown = std::min(static_cast<int>(model.movies.size()), DateNewMovieGroupPresenter::HomeMovieViewNum);
  return FeedMetrics::movieTextHeight + FeedMetrics::movieBlockHeight * shown + FeedMetrics::moreGroupHeight;
}

void EachDayMovieAreaPresenter::OnClickedMovie(const DateNewMovieBlockModel& block) {
  media::FetchAndOpenMovie({.MovieId = block.MovieId(), .ClickArea = Main().GetScreenName("HomePresenter")},
                           block.onCloseMovieDetail);
}

void ScrollTailedAreaView::SetupHome() {
  tailedButton->setVisible(true);
  tailedText->SetTextKey("HomeArticleListTailsMessage");
}

void ScrollTailedAreaView::SetupCategory(bool isEmptyArticleData) {
  isEmpty = isEmptyArticleData;
  tailedButton->setVisible(false);
  tailedText->SetTextKey(isEmptyArticleData ? "HomeCategorizedNews-TailsMessage-EmptyArticleData"
                                            : "HomeCategorizedNews-TailsMessage");
}

// `IsCategory` and `IsEmptyArticleData` are read here, so both must be set before the view is
// initialized.
void ScrollTailedAreaPresenter::Initialized() {
  SetTap(view->tailedButton, [] { checkin::OpenToolLinksDialog(); });
  if (IsCategory) {
    view->SetupCategory(model.IsEmptyArticleData);
  } else {
    view->SetupHome();
  }
}

}  // namespace korvel::home
