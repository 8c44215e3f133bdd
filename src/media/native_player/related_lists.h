/*
 * Declares the two lists under the native player, related movies and related articles, with their
 * rows. Both lists build rows from a template and report taps through callbacks given to
 * Initialize. Only the movie list folds, and it announces its height so that the surrounding view
 * can adjust its layout.
 */
#pragma once

#include "framework/widgets/small_views.h"
#include "media/movie_list/movie_rows.h"

namespace korvel::media {

class RelatedVideoViewPart : public MovieRowView {
  Q_OBJECT
  QML_ELEMENT

 public:
  // An empty `channel` hides the channel's badge. The age is worked out once, at this call, and
  // does not advance while the row is shown.
  void SetRelatedVideo(const RelatedMovie& videoData, std::function<void(RelatedMovie)> onclickVideo,
                       const QString& channel);
};

// Up to ten related movies, folded to the first two until the user asks for more.
class RelatedVideosList : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, titleContainer)
  // Clips `rows`.
  TEMPLATE_FIELD(QQuickItem, relatedVideoContainer)
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_FIELD(QQuickItem, seeMoreButtonContainer)
  TEMPLATE_FIELD(Button, seeMoreButton)
  TEMPLATE_FIELD(Label, seeMoreLabel)
  TEMPLATE_FIELD(QQuickItem, emptyNote)
  TEMPLATE_FIELD(NormalizeAnimator, fold)
  TEMPLATE_ROW(RelatedVideoViewPart, rowTemplate)
  TEMPLATE_VALUE(qreal, relatedVideoHeight, 170)
  VIEW_STATE(bool, isExpanded, false)

 public:
  // Serves both as the limit up to which no button is needed and as the number of rows in the
  // folded height.
  static constexpr int firstDisplayRelatedVideoViewPartsNum = 2;
  static constexpr int kMostRows = 10;

  // Raises OnChangedRelatedVideoAreaSize before it returns, so a listener must be subscribed
  // earlier to learn the starting height.
  void Initialize(const std::vector<RelatedMovie>& relatedVideosData,
                  const std::function<void(RelatedMovie)>& onclickVideo,
                  const std::vector<ChannelMaster>& channelMasters);
  qreal relatedVideosListHeight() const;

  // With the list's new height.
  Event<qreal> OnChangedRelatedVideoAreaSize;

 private:
  void OnMoreButton();
  // From 0, folded, to 1.
  void CalcRelatedVideoContainerHeight(qreal unfolded);

  // Rows actually filled, at most kMostRows; the unfolded height is computed from it.
  int rowCount_ = 0;
};

class RelatedArticleViewPart : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, date)
  VIEW_STATE(bool, visited, false)

 public:
  using ClickListener = std::function<void(const RelatedArticle&, const Ref<RelatedArticleViewPart>&)>;

  // The row starts in the visited colour.
  void SetRelatedArticle(const RelatedArticle& articleData, ClickListener onClickArticle);
  void SetVisitedStyle(bool isVisited) { visited = isVisited; }
};

class RelatedArticlesList : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rows)
  TEMPLATE_FIELD(QQuickItem, emptyNote)
  TEMPLATE_ROW(RelatedArticleViewPart, rowTemplate)

 public:
  // Unlike the movies, the articles are neither cut to a number nor folded.
  void Initialize(const std::vector<RelatedArticle>& relatedArticlesData,
                  const RelatedArticleViewPart::ClickListener& onClickArticle) const;
};

}  // namespace korvel::media
