#pragma once

#include "articles/activity/comment_cards.h"
#include "articles/bookmarks/bookmarks.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"

namespace korvel::articles {

// A user's header over their comments and, on the own page, a second tab with the bookmarks. Both lie in one list.
class UserCommentsView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(ScrollView, commentList)
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, articlesTabButton)
  TEMPLATE_FIELD(LabelButton, bookmarksTabButton)

  TEMPLATE_FIELD(Picture, rankImage)
  TEMPLATE_FIELD(Picture, equippedBadgeImage)
  // A row that is given its width, and takes as many cells as fit: the newest badges, then empty cells.
  TEMPLATE_FIELD(QQuickItem, badgeGrid)
  TEMPLATE_ROW(Picture, badgeCellTemplate)
  TEMPLATE_ROW(QQuickItem, emptyBadgeCellTemplate)
  TEMPLATE_VALUE(qreal, badgeCellPitch, 1)
  TEMPLATE_FIELD(DefaultButton, achievementButton)
  TEMPLATE_FIELD(DefaultButton, followButton)
  TEMPLATE_FIELD(DefaultButton, blockButton)
  TEMPLATE_FIELD(DefaultButton, bookmarksButton)

  TEMPLATE_FIELD(QQuickItem, cardRoot)
  TEMPLATE_ROW(UserOwnCommentsInArticleView, cardTemplate)
  TEMPLATE_FIELD(QQuickItem, bookmarkRoot)
  TEMPLATE_ROW(CommentsFavoriteArticleDynamicScrollItem, bookmarkTemplate)
  TEMPLATE_FIELD(QQuickItem, noBookmarksLabel)

  VIEW_STATE(QString, award, {})
  VIEW_STATE(QString, userName, {})
  VIEW_STATE(int, articleCommentAmount, 0)
  VIEW_STATE(int, articleCommentLikeAmount, 0)
  VIEW_STATE(QString, blockMessage, {})
  VIEW_STATE(bool, hasEquippedBadge, false)
  VIEW_STATE(bool, hasNoComments, false)
  VIEW_STATE(bool, isOthersUser, false)
  VIEW_STATE(bool, isFollowed, false)
  VIEW_STATE(bool, isBlocked, false)
  VIEW_STATE(bool, isShowArticles, true)

 public:
  void Initialized() override;

  void SetUpHeader(const CommentsListByUserResultData& data, const UserModel& userInfo, bool isOthers);
  void SetUpHeaderFollowButton(bool followed) { isFollowed = followed; }
  void UpdateBadgeView(const UserModel& userInfo);
  void SetUserBlock(bool isBlock) { isBlocked = isBlock; }

  // Appends a card.
  void SetUpScrollContent(const CommentedArticle& article, const std::vector<OwnComments>& threads,
                          const CommentCardHandlers& handlers) const;
  // When not enabled, the empty state shows.
  void SetContentEnabled(bool enabled);
  void SetFavoriteArticles(const Articles& articles, const std::shared_ptr<BookmarkMarks>& marks);
  // Takes out the rows whose article is not among `articles`. It adds none.
  void RefreshFavoriteArticleScrollContent(const Articles& articles);
  void ClearScrollContent();

  Event<int> OnOpenFavoriteArticleEvent;
  // In every frame in which the comments are scrolled past their middle.
  Event<> OnScrollReachedTailEvent;

 private:
  void OnChangedTab(int page);
  void SetupBadgeIconScroll();
  bool IsPastThreshold() const;

  std::vector<CommentedBadge> achievements_;
  std::vector<Ref<CommentsFavoriteArticleDynamicScrollItem>> favoriteArticleList_;
};

}  // namespace korvel::articles
