#pragma once

#include "articles/comments/comment_data.h"
#include "platform/scene/template.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::articles {

// What a dialog does for the taps on its rows.
struct CommentHandlers {
  using Handler = std::function<void(std::shared_ptr<Comment>)>;

  // The row shows the like at once, and takes it back when this fails.
  std::function<Task<bool>(int commentId)> onLike;
  Handler onReport;
  Handler onReply;
  Handler onOpenUserProfile;
};

// One comment: its author, its text and its likes. A row is set up once; its template shows a `CommentBody`.
class ArticleCommentRowView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, badgeImage)
  TEMPLATE_FIELD(DefaultButton, userNameButton)
  TEMPLATE_FIELD(DefaultButton, reportButton)
  TEMPLATE_FIELD(LabelButton, likeButton)
  VIEW_STATE(QString, award, {})
  VIEW_STATE(QString, userName, {})
  VIEW_STATE(QString, date, {})
  VIEW_STATE(QString, content, {})
  // Greys the texts, and hides every button but the author's.
  VIEW_STATE(bool, isDeleted, false)
  VIEW_STATE(bool, hasSeparator, true)
  // The author wears no badge, so that the picture is their rank's.
  VIEW_STATE(bool, showsRank, false)

 public:
  using Node::Node;

  void SetUpView(const std::shared_ptr<Comment>& comment, const CommentHandlers& handlers);
  void SetSeparatorEnabled(bool isEnabled) { hasSeparator = isEnabled; }

 protected:
  std::shared_ptr<Comment> cachedComment;

 private:
  void SetBadgeImage(const QString& path) const;
  void ShowLike() const;
  // Not tied to the row: the record is shared, and is put right even when the row has gone.
  static Task<> ToggleLike(Ref<ArticleCommentRowView> row, std::function<Task<bool>(int)> send);
};

class ArticleCommentReplyView : public ArticleCommentRowView {
  Q_OBJECT
  QML_ELEMENT
};

class ArticleCommentParentView : public ArticleCommentRowView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, replyCountButton)
  // Lies over the text.
  TEMPLATE_FIELD(DefaultButton, commentTextButton)
  VIEW_STATE(bool, isSeparatorExpanded, false)

 public:
  // The reply count is highlighted when the user has written one of `replies`.
  void SetUpView(const std::shared_ptr<Comment>& comment, const CommentHandlers& handlers, const Comments& replies);
  void SetCommentTextButtonListener(const CommentHandlers::Handler& onClick);
  void SetSeparatorExpand(bool isExpand) { isSeparatorExpanded = isExpand; }
};

// The replies to one comment.
class ArticleCommentReplyListView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(ArticleCommentReplyView, replyTemplate)
  TEMPLATE_FIELD(QQuickItem, holder)
  TEMPLATE_FIELD(LabelButton, seeMoreButton)

 public:
  static constexpr int DEFAULT_DISPLAY = 3;

  using Node::Node;

  // The first replies. When they fill it, a button follows that hands `parent` to `onReply`.
  void SetUpCommentListShortView(const std::shared_ptr<Comment>& parent, const Comments& replies,
                                 const CommentHandlers& handlers);
  void SetUpView(const Comments& replies, const CommentHandlers& handlers, bool showLastSeparator = true);
  void SetUpNewReplies(const Comments& replies, const CommentHandlers& handlers, bool showLastSeparator = true);

 private:
  std::vector<Ref<ArticleCommentReplyView>> cachedReplies_;
};

// The author's name, or else their id, as a thread's title names it. A row shows the name alone.
QString AuthorOf(const Comment& comment);

}  // namespace korvel::articles
