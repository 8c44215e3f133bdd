#include "home/blocks/day_blocks.h"

#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "contracts/media.h"
#include "home/feed/new_home_presenter.h"
#include "home/feed_metrics.h"

namespace korvel::home {

void EachDayArticleAreaModel::Initialized(const HomesArticlesRequestData& record) {
  IsExist = true;
  article = record.result.articles.date_articles.at(0);
}

void EachDayArticleAreaView::SetupArticles(const DateArticles& day, ArticleBlockView::OnClick onClickedArticle) {
  onClickedArticle_ = std::move(onClickedArticle);
  heading->SetDate(day.date);
  const bool isToday = IsToday(day.date);
  for (size_t index = 0; const auto& article : day.articles) {
    if (index < articleBlockList_.size()) {
      articleBlockList_[index]->SetUpView(article, isToday);
    } else {
      AddRow(article, isToday);
    }
    articleBlockList_[index++]->SetupLikeCount(article->article_like_count);
  }
  for (size_t index = 0; const auto& row : articleBlockList_) row->setVisible(index++ < day.articles.size());
}

void EachDayArticleAreaView::AddRow(const std::shared_ptr<HomesArticle>& article, bool isToday) {
  const auto row = articleBlockList_.emplace_back(articleBlockViewBase.Instantiate(rows));
  row->SetUpView(article, [this](const Ref<ArticleBlockView>& tapped) { onClickedArticle_(tapped); }, isToday);
}

void EachDayArticleAreaView::SetBrowseArticle(int articleId) {
  const auto row = std::ranges::find(articleBlockList_, articleId, &ArticleBlockView::Id);
  if (row != articleBlockList_.end()) (*row)->SetVisitedStyle(true);
}

void EachDayArticleAreaPresenter::Initialized() {
  view->SetupArticles(model.article,
                      std::bind_front(&EachDayArticleAreaPresenter::OnClickedArticleBlock, Shared(this)));
}

qreal EachDayArticleAreaPresenter::GetObjectSize() const {
  return FeedMetrics::dateTextHeight + FeedMetrics::articleBlockHeight * std::ssize(model.article.articles);
}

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

void ScrollTailedAreaPresenter::Initialized() {
  SetTap(view->tailedButton, [] { checkin::OpenToolLinksDialog(); });
  if (IsCategory) {
    view->SetupCategory(model.IsEmptyArticleData);
  } else {
    view->SetupHome();
  }
}

}  // namespace korvel::home
