#pragma once

#include "api/records/comments.h"
#include "framework/base.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

// A user's comments, as one card per article.
namespace korvel::articles {

using OwnComments = std::vector<std::shared_ptr<UserOwnComment>>;

// The threads of one article: each is a comment that answers none, alone; or the comment that the user answered, where
// it is known, and then the user's replies to it. The heads are marked `isParent`.
std::vector<OwnComments> GetCommentsFromArticle(int articleId, const OwnComments& comments,
                                                const OwnComments& parentComments);
// What a card shows of a thread: all up to the first reply.
OwnComments ShownOfThread(const OwnComments& thread);
// The start of a long comment, with an ellipsis.
QString Excerpt(const QString& comment);

struct CommentCardHandlers {
  std::function<void(int articleId)> onOpenArticle;
  std::function<void(int articleId)> onOpenArticleComment;
  std::function<void(UserOwnComment)> onDelete;
  std::function<void(UserOwnComment)> onClick;
};

class UserOwnCommentView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, badgeImage)
  TEMPLATE_FIELD(DefaultButton, commentTextButton)
  TEMPLATE_FIELD(DefaultButton, menuButton)
  VIEW_STATE(QString, award, {})
  VIEW_STATE(QString, userName, {})
  VIEW_STATE(QString, date, {})
  VIEW_STATE(QString, content, {})
  VIEW_STATE(int, likeCount, 0)
  VIEW_STATE(int, replyCount, 0)
  // Else it is drawn as a reply.
  VIEW_STATE(bool, isParent, true)
  // The author wears no badge, so that the picture is their rank's.
  VIEW_STATE(bool, showsRank, false)

 public:
  using Node::Node;

  void SetUpView(const UserOwnComment& comment, const CommentCardHandlers& handlers);
};

class UserOwnCommentsInArticleView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, openArticleButton)
  TEMPLATE_FIELD(Picture, thumbnail)
  TEMPLATE_FIELD(DefaultButton, foldButton)
  TEMPLATE_FIELD(DefaultButton, moreCommentsButton)
  TEMPLATE_FIELD(QQuickItem, commentList)
  // Holds the rows of one thread.
  TEMPLATE_ROW(QQuickItem, threadTemplate)
  TEMPLATE_ROW(UserOwnCommentView, rowTemplate)
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QString, date, {})
  VIEW_STATE(int, commentCount, 0)
  VIEW_STATE(bool, showComments, true)

 public:
  using Node::Node;

  void SetUpView(const CommentedArticle& article, const std::vector<OwnComments>& threads,
                 const CommentCardHandlers& handlers);
  void ShowHideComments();
};

}  // namespace korvel::articles
