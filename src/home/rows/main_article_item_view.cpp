/*
 * Fills the large article cards of a carousel and records which of them were seen. Each card's
 * listener reports every frame whether the card lies fully inside the viewport, and the
 * impressions object turns that stream into one log entry per card and round. A round ends with a
 * save, either when scrolling stops or, the first time, once every card has reported.
 */
#include "home/rows/main_article_item_view.h"

#include "framework/services/url_texture_cache_service.h"
#include "platform/ui/scroll_view.h"

namespace korvel::home {

void HomeMainArticleItemPositionListener::Init(int articleId, int index, qreal viewportWidth) {
  content_ = Ancestor<ScrollView>(this)->Content();
  // The card's place within the content, which scrolling does not change. It is read once, so the
  // card must already be laid out.
  startingX_ = mapToItem(content_.Get(), {0, 0}).x();
  viewportWidth_ = viewportWidth;
  EachFrame([=, this] { MarkArticleEvent.Raise(articleId, index, InsideViewPort()); });
}

bool HomeMainArticleItemPositionListener::InsideViewPort() const {
  const qreal left = content_->x() + startingX_;
  // Both edges must be strictly inside. With the content at -400, a card at 420 and 300 wide spans
  // 20 to 320 and fits a viewport of 360; a card at 400 starts at 0 and does not count.
  return left > 0 && left + width() < viewportWidth_;
}

void HomeMainArticleItemView::SetUpMainArticle(const HomesArticle& article, std::function<void(int)> clickObserver,
                                               int index) {
  articleId_ = article.article_id;
  textMainArticleTitle->SetText(article.title);
  hashTagLabel->SetText(TagLineOf(article));
  SetBrowse(article.is_browsed);
  ShowPublishedDate(dateLabel, article.published_date);
  ShowArticleLabels(articleLabelGroup, articleLabelImage, article.labels);

  mainArticleInfoBg->setVisible(article.comment_count >= 0 || article.article_like_count >= 0);
  // The cap leaves negative counts alone, so they still hide their group.
  ShowCount(commentRoot, commentCountLabel, std::min(article.comment_count, COMMENT_VIEW_MAX));
  ShowCount(likeRoot, likeCountLabel, std::min(article.article_like_count, LIKE_VIEW_MAX));

  // Until the picture arrives, or if it never does, the template's stand-in shows.
  ShowPicture(rawImageMainArticle, article.thumbnail_url);
  rawImageMainArticle->crossFadeMs = AnimationTime * 1000;

  RegisterClickListener(buttonMainArticle, [=, this] {
    clickObserver(index);
    SetBrowse(true);
  });
}

void HomeMainArticleItemView::InitPositionListener(int index, qreal viewportWidth,
                                                   std::function<void(int, int, bool)> markArticleAction) {
  // Passes on the id stored by SetUpMainArticle, which must therefore run first.
  positionListener->Init(articleId_, index, viewportWidth);
  positionListener->MarkArticleEvent.Subscribe(this, std::move(markArticleAction));
}

void CarouselImpressions::Reset(size_t cardCount) {
  kpiImpressionsArticles_.assign(cardCount, Card::Unreported);
  ArticleMoveType = MoveType::TimeCourse;
}

void CarouselImpressions::MarkArticle(int articleId, int index, bool isIn) {
  // Throws for an index outside the size given to Reset, so Reset must come before the first
  // report.
  Card& card = kpiImpressionsArticles_.at(index);
  // A counted card stays counted until the next save, even if it leaves the viewport and returns.
  if (card == Card::Counted) return;
  card = isIn ? Card::Counted : Card::Outside;
  if (isIn) KpiLogService::Instance().SetScrollViewImpressionLogs(articleId, index + 1, ArticleMoveType);
}

void CarouselImpressions::Update(bool isMoving) {
  const bool wasMoving = std::exchange(scrolling_, isMoving);
  if (isMoving) return;
  // Saves on the change from moving to resting, not on each resting frame.
  if (wasMoving) Save();
  // Covers a carousel that nobody has scrolled yet: it waits until no card is unreported, then
  // saves once.
  if (isFirstTime_ && std::ranges::count(kpiImpressionsArticles_, Card::Unreported) == 0) {
    isFirstTime_ = false;
    Save();
  }
}

void CarouselImpressions::Save() {
  KpiLogService::Instance().SaveScrollImpressionLogs();
  // Starts a new round, in which a card that is still in view is logged again.
  std::ranges::fill(kpiImpressionsArticles_, Card::Unreported);
}

}  // namespace korvel::home
