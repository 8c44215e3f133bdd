/*
 * Lists the picked articles as one-line rows that open the article when tapped. The model keeps
 * articles by id and the view keeps rows by the same id: SetupArticles makes the missing rows, and
 * a changed page replaces known articles before RefreshArticles rewrites their titles.
 */
#include "home/blocks/pickup_article_area.h"

#include "framework/shared/rows.h"
#include "home/feed_metrics.h"
#include "home/rows/article_block_view.h"

namespace korvel::home {

void PickupArticleAreaModel::Initialized(const HomesArticlesRequestData& page) {
  for (const auto& article : page.result.articles.campaigns) articles.Add(article->article_id, article);
  IsExist = !articles.empty();
}

void PickupArticleAreaModel::Refresh(const HomesArticlesRequestData& page) {
  for (const auto& article : page.result.articles.campaigns) {
    // Replacing the pointer under the same id keeps the article's place in the order.
    if (auto* known = articles.Find(article->article_id)) *known = article;
  }
}

// Labels 3 and 5 with the title "News" give "<sprite=3><sprite=5>News". The title alone is
// escaped, so that a "<" in it is not read as markup while the sprite tags still are.
void PickupArticleItemAreaView::InsertTags(const std::vector<int>& labels, const QString& title) {
  QString text;
  for (const int id : labels) text += Format("<sprite={0}>", id);
  articleTitle->SetSprites(ArticleLabelSpriteManage::GetSprite);
  articleTitle->SetText(text + EscapeMarkup(title));
}

void PickupArticleAreaView::SetupArticles(const OrderedMap<int, std::shared_ptr<HomesArticle>>& articles) {
  // Rows of absent articles are hidden but kept, so they can be shown again without a second
  // listener.
  for (const auto& [id, row] : rows_) row->setVisible(articles.Contains(id));
  bool added = false;
  for (const auto& [articleId, article] : articles) {
    if (rows_.contains(articleId)) continue;
    const auto row = rows_.emplace(articleId, rowTemplate.Instantiate(articleParent)).first->second;
    row->InsertTags(article->labels, article->title);
    // The listener holds just the id, so it stays right when the article behind it is replaced.
    RegisterClickListener(row->button, [articleId] { OpenFeedArticle(articleId, "Pickup"); });
    added = true;
  }
  // The layout is forced only when a row was added.
  if (added) LayoutNow(articleParent);
}

void PickupArticleAreaView::RefreshArticles(const OrderedMap<int, std::shared_ptr<HomesArticle>>& articles) {
  for (const auto& [articleId, article] : articles) {
    if (const auto row = rows_.find(articleId); row != rows_.end())
      row->second->InsertTags(article->labels, article->title);
  }
}

void PickupArticleAreaPresenter::Initialized() { view->SetupArticles(model.articles); }

void PickupArticleAreaPresenter::Modify(const HomesArticlesRequestData& page) {
  model.Refresh(page);
  if (HasView()) view->RefreshArticles(model.articles);
}

// The height follows the model's count, whatever rows the view has hidden.
qreal PickupArticleAreaPresenter::GetObjectSize() const {
  return FeedMetrics::headingHeight + FeedMetrics::pickupItemHeight * std::ssize(model.articles);
}

}  // namespace korvel::home
