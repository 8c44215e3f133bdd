/*
 * Joins shared article records to a view that shows them as cards, with a presenter that tells the
 * list the height and carries read marks and taps between the two.
 */
#pragma once

#include "framework/scroll/nested_scroll_rects.h"
#include "home/feed/home_child.h"
#include "home/rows/main_article_item_view.h"

// The greeting and the carousel of recommended articles at the top of the feed.
namespace korvel::home {

struct RecommendAreaModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData& page);

  // Shared records: a read mark set through this list is seen by whoever holds the same article.
  std::vector<std::shared_ptr<HomesArticle>> articles;
};

class RecommendAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ChildScrollRect, scrollView)
  TEMPLATE_FIELD(QQuickItem, cards)
  TEMPLATE_FIELD(Label, userNameText)
  TEMPLATE_ROW(HomeMainArticleItemView, cardTemplate)

 public:
  using HomeChildView::HomeChildView;

  // Replaces the cards. A tap passes the card's position.
  void SetArticles(const std::vector<std::shared_ptr<HomesArticle>>& articles,
                   const std::function<void(int)>& onClicked);
  void SetBrowseArticle(int articleId);

 protected:
  void OnCreated() override;

 private:
  void SetNickname(const QString& name);

  // Replaced as a whole by `SetArticles`; empty until then, so a read mark that comes earlier
  // finds no card.
  std::vector<Ref<HomeMainArticleItemView>> articleItemList_;
  CarouselImpressions impressions_;
};

class RecommendAreaPresenter : public HomeChildPresenter<RecommendAreaView, RecommendAreaModel>,
                               public IHomeArticlePresenter {
 public:
  // Does not depend on a view, which the list hands over only after it has asked for the height.
  static constexpr qreal ContentHeight = 590;

  void Initialized() override;
  qreal GetObjectSize() const override { return ContentHeight; }
  void SetBrowseArticle(int articleId) override;

 private:
  void OnClickedArticle(int index) const;
};

}  // namespace korvel::home
