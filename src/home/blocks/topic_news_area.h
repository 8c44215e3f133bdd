#pragma once

#include "home/blocks/topic_news_area_model.h"
#include "home/ranking/ranking_item.h"

// The top of the article ranking.
namespace korvel::home {

class TopicNewsAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(HomeArticlesRankingItemView, itemView)
  TEMPLATE_FIELD(QQuickItem, listGroup)
  TEMPLATE_FIELD(DefaultButton, moreViewButton)

 public:
  using HomeChildView::HomeChildView;

  // The block whose rows the view holds.
  std::weak_ptr<const IHomeChildPresenterBase> rowsOf;
};

class TopicNewsAreaPresenter : public HomeChildPresenter<TopicNewsAreaView, TopicNewsAreaModel>,
                               public IHomeArticlePresenter {
 public:
  static constexpr int MaxRankingArticlesNum = 5;

  // Builds the rows once per view: a view that comes back keeps them.
  void Initialized() override;
  // Builds the rows again if they have been built.
  void Modify(const HomesArticlesRequestData& request) override;
  qreal GetObjectSize() const override;
  void SetBrowseArticle(int id) override;

 private:
  void BuildRows();
  std::shared_ptr<HomeArticlesRankingItemPresenter> RowOf(int articleId) const;
  void OnClickedArticle(int articleId) const { BrowsedArticleEvent.Raise(articleId); }

  std::vector<std::shared_ptr<HomeArticlesRankingItemPresenter>> rankingArticlesPresenterList_;
};

}  // namespace korvel::home
