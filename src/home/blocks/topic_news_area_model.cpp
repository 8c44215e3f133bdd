/*
 * Takes the ranking from a page of the feed, and separately starts the dialog's paging and
 * categories; each side has its own article list, so the dialog leaves the feed's rows alone.
 */
#include "home/blocks/topic_news_area_model.h"

#include "platform/text/text_table.h"

namespace korvel::home {

void TopicNewsAreaModel::Initialized(const HomesArticlesRequestData& request) {
  rankings = request.result.articles.rankings;
  IsExist = !rankings.empty();
}

void TopicNewsAreaModel::Create(Articles articles, int page, int maxPage, const Categories& categories) {
  ArticlesList = std::move(articles);
  CurrentCategoryId = kMixedCategoryId;
  CurrentPage = page;
  maxPage_ = maxPage;
  // The assignment drops the categories of an earlier opening; the mixed entry comes first and so
  // wins its id.
  CategoriesMaster = {{kMixedCategoryId, GetText("HomeArticlesRanking-mixed")}};
  for (const auto& category : categories) CategoriesMaster.Add(category.id, category.word);
}

QString TopicNewsAreaModel::CurrentCategoryName() const {
  const QString* name = CategoriesMaster.Find(CurrentCategoryId);
  return name ? *name : QString();
}

}  // namespace korvel::home
