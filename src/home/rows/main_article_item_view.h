#pragma once

#include "api/kpi_log_service.h"
#include "home/rows/article_block_view.h"

// The cards of a carousel of recommended articles, and the log of which were seen.
namespace korvel::home {

// Tells on every frame whether its card lies wholly inside the carousel.
class HomeMainArticleItemPositionListener : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

  // The card's parent is the carousel's row, directly inside a scroll view.
  void Init(int articleId, int index, qreal viewportWidth);
  bool InsideViewPort() const;

  // The article's id, the card's position, and `InsideViewPort`.
  Event<int, int, bool> MarkArticleEvent;

 private:
  Ref<Item> content_;
  qreal startingX_ = 0;
  qreal viewportWidth_ = 0;
};

class HomeMainArticleItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, buttonMainArticle)
  TEMPLATE_FIELD(Picture, rawImageMainArticle)
  TEMPLATE_FIELD(Label, textMainArticleTitle)
  TEMPLATE_FIELD(QQuickItem, mainArticleInfoBg)
  TEMPLATE_FIELD(QQuickItem, commentRoot)
  TEMPLATE_FIELD(Label, commentCountLabel)
  TEMPLATE_FIELD(QQuickItem, likeRoot)
  TEMPLATE_FIELD(Label, likeCountLabel)
  TEMPLATE_FIELD(Label, dateLabel)
  TEMPLATE_FIELD(Label, hashTagLabel)
  TEMPLATE_FIELD(QQuickItem, articleLabelGroup)
  TEMPLATE_ROW(Picture, articleLabelImage)
  TEMPLATE_FIELD(HomeMainArticleItemPositionListener, positionListener)
  VIEW_STATE(bool, browsed, false)

 public:
  static constexpr int COMMENT_VIEW_MAX = 9999;
  static constexpr int LIKE_VIEW_MAX = 9999;
  // Of a picture's fade, in seconds.
  static inline qreal AnimationTime = 0.3;

  using Node::Node;

  // Once per card. A tap passes `index` and shows the card as read.
  void SetUpMainArticle(const HomesArticle& article, std::function<void(int)> clickObserver, int index);
  // After the carousel has been laid out.
  void InitPositionListener(int index, qreal viewportWidth, std::function<void(int, int, bool)> markArticleAction);
  void SetBrowse(bool isBrowsed) { browsed = isBrowsed; }

  int ArticleId() const { return articleId_; }

 private:
  int articleId_ = 0;
};

// Logs each card once per stay in view, and saves the log when the carousel comes to rest.
class CarouselImpressions {
 public:
  // Starts over with that many cards, which have not been moved.
  void Reset(size_t cardCount);
  void MarkArticle(int articleId, int index, bool isIn);
  // Call it on every frame.
  void Update(bool isMoving);

  MoveType ArticleMoveType = MoveType::TimeCourse;

 private:
  enum class Card { Unreported, Outside, Counted };

  void Save();

  std::vector<Card> kpiImpressionsArticles_;
  bool scrolling_ = false;
  bool isFirstTime_ = true;
};

}  // namespace korvel::home
