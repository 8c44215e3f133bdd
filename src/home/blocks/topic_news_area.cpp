/*
 * Shows the first entries of the ranking as rows, with a button that opens the ranking dialog. The
 * view remembers in `rowsOf` which block built its rows: a block that gets its own view back keeps
 * them, and one that gets another block's view builds anew. Taps in the rows and in the dialog end
 * in the same read event.
 */
#include "home/blocks/topic_news_area.h"

#include "contracts/home.h"
#include "framework/shared/rows.h"
#include "home/feed_metrics.h"

namespace korvel::home {

void TopicNewsAreaPresenter::Initialized() {
  // A destroyed block locks to null, so its leftover rows are not taken for those of a new block
  // at the same address.
  if (view->rowsOf.lock().get() != this) BuildRows();
}

// Whether the block is shown stays as the feed's first build decided it.
void TopicNewsAreaPresenter::Modify(const HomesArticlesRequestData& request) {
  model.rankings = request.result.articles.rankings;
  if (HasView() && view->rowsOf.lock().get() == this) BuildRows();
}

void TopicNewsAreaPresenter::BuildRows() {
  view->rowsOf = Shared(this);
  SetTap(view->moreViewButton, [self = Shared(this)] {
    OpenHomeArticlesRankingDialog(
        {.OnClickedArticle = std::bind_front(&TopicNewsAreaPresenter::OnClickedArticle, self)});
  });
  ClearRows(view->listGroup);
  // Without this the check for duplicates below would find the old rows and skip their articles.
  rankingArticlesPresenterList_.clear();
  for (const auto& [rank, article] : EntriesInPlace(model.rankings, MaxRankingArticlesNum)) {
    if (RowOf(article->article_id)) continue;
    const auto row = rankingArticlesPresenterList_.emplace_back(std::make_shared<HomeArticlesRankingItemPresenter>());
    row->SetupArticlePresenter(view->itemView.Instantiate(view->listGroup), *article, rank);
    row->OnClickedArticleEvent.Subscribe(this, &TopicNewsAreaPresenter::OnClickedArticle);
  }
}

qreal TopicNewsAreaPresenter::GetObjectSize() const {
  const auto rows = EntriesInPlace(model.rankings, MaxRankingArticlesNum).size();
  return FeedMetrics::headingHeight + FeedMetrics::rankingItemHeight * static_cast<qreal>(rows);
}

void TopicNewsAreaPresenter::SetBrowseArticle(int id) {
  MarkBrowsed(model.rankings, id);
  // An article ranked below the rows shown is marked in the model only.
  if (const auto row = RowOf(id)) row->SetVisitedStyle(true);
}

std::shared_ptr<HomeArticlesRankingItemPresenter> TopicNewsAreaPresenter::RowOf(int articleId) const {
  const auto found =
      std::ranges::find(rankingArticlesPresenterList_, articleId, &HomeArticlesRankingItemPresenter::ArticleId);
  return found == rankingArticlesPresenterList_.end() ? nullptr : *found;
}

}  // namespace korvel::home
