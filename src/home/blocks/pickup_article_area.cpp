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
    if (auto* known = articles.Find(article->article_id)) *known = article;
  }
}

void PickupArticleItemAreaView::InsertTags(const std::vector<int>& labels, const QString& title) {
  QString text;
  for (const int id : labels) text += Format("<sprite={0}>", id);
  articleTitle->SetSprites(ArticleLabelSpriteManage::GetSprite);
  articleTitle->SetText(text + EscapeMarkup(title));
}

void PickupArticleAreaPresenter::Initialized() {
  FillRows(view->articleParent, view->rowTemplate, model.articles, [](const auto& row, const auto& entry) {
    const auto& [articleId, article] = entry;
    row->InsertTags(article->labels, article->title);
    RegisterClickListener(row->button, [articleId] { OpenFeedArticle(articleId, "Pickup"); });
  });
}

void PickupArticleAreaPresenter::Modify(const HomesArticlesRequestData& page) {
  model.Refresh(page);
  if (HasView()) Initialized();
}

qreal PickupArticleAreaPresenter::GetObjectSize() const {
  return FeedMetrics::headingHeight + FeedMetrics::pickupItemHeight * std::ssize(model.articles);
}

}  // namespace korvel::home
