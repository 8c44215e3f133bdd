#pragma once

#include "home/rows/article_block_view.h"

// One ranked article, in the feed's ranking block and in the ranking dialog.
namespace korvel::home {

class HomeArticlesRankingItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, thumbnail)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, dateText)
  TEMPLATE_FIELD(Label, tagsText)
  TEMPLATE_FIELD(Label, rankingText)
  // One for each top rank, then the one of all the others.
  TEMPLATE_LIST(QQuickItem, rankingBackgroundImages)
  TEMPLATE_FIELD(QQuickItem, commentCountObject)
  TEMPLATE_FIELD(Label, commentsNumText)
  TEMPLATE_FIELD(QQuickItem, likeCountObject)
  TEMPLATE_FIELD(Label, favoriteNumText)
  VIEW_STATE(bool, visited, false)

 public:
  using Node::Node;

  // `ranking` counts from 0.
  void Setup(const HomesArticle& article, int ranking);
  void SetVisitedStyle(bool isVisited) { visited = isVisited; }
};

class HomeArticlesRankingItemPresenter : public Pinned {
 public:
  // Fills a new row, which from then on keeps this presenter alive. `rank` counts from 0.
  void SetupArticlePresenter(const Ref<HomeArticlesRankingItemView>& view, const HomesArticle& article, int rank);
  void SetVisitedStyle(bool isVisited) const;
  int ArticleId() const { return articleId_; }

  // The row was tapped and its article has arrived.
  Event<int> OnClickedArticleEvent;

 private:
  Task<> OpenArticle();

  Ref<HomeArticlesRankingItemView> view_;
  int articleId_ = 0;
};

}  // namespace korvel::home
