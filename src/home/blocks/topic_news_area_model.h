#pragma once

#include "home/feed/home_child.h"
#include "platform/text/ordered_map.h"

namespace korvel::home {

// The ranking of the feed, and the pages and categories of the ranking dialog.
class TopicNewsAreaModel : public HomeChildModel {
 public:
  // An entry's place is its rank; an empty one is no row.
  using Articles = PlacedList<std::shared_ptr<Rankings>>;
  using Categories = std::vector<RankingArticlesRequestData::Categories>;

  // The id of the ranking over all categories.
  static constexpr int kMixedCategoryId = 0;

  void Initialized(const HomesArticlesRequestData& request);

  // Starts over with the dialog's first page. A category with a repeated id, or with that of the mixed one, is skipped.
  void Create(Articles articles, int page, int maxPage, const Categories& categories);
  void AddArticles(const Articles& articles) {
    ArticlesList.insert(ArticlesList.end(), articles.begin(), articles.end());
  }
  int NextPage() const { return CurrentPage < maxPage_ ? CurrentPage + 1 : maxPage_; }
  void SetNextPage() { CurrentPage += NextPage() != CurrentPage; }
  void SetupCurrentCategory(int id) { CurrentCategoryId = id; }
  // Empty when the server no longer lists the category.
  QString CurrentCategoryName() const;

  Articles rankings;

  Articles ArticlesList;
  OrderedMap<int, QString> CategoriesMaster;
  int CurrentPage = 0;
  int CurrentCategoryId = kMixedCategoryId;

 private:
  int maxPage_ = -1;
};

}  // namespace korvel::home
