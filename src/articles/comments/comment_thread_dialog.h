#pragma once

#include "articles/comments/comments_page_view.h"
#include "articles/required_addendum.h"
#include "framework/shared/one_at_a_time.h"
#include "framework/shared/pager.h"

namespace korvel::articles {

struct CommentsWithChildAddendum : IAddendum {
  int commentID = 0;
  // Holds that comment among its parents, and the first page of its replies.
  ArticleCommentsListAddendum commentData;
  // Awaited on the way back.
  AsyncAction onCloseAction;
  // Without an `onCloseAction`, back opens the article again.
  bool isReturnToWebDetails = true;
};

class CommentsWithChildDialogView : public CommentsPageView {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Replaces the rows by a comment and its replies.
  void SetUpParentView(const std::shared_ptr<Comment>& parent, const Comments& replies,
                       const CommentHandlers& handlers);
  void AddNewReplies(const Comments& replies, const CommentHandlers& handlers) const;

 private:
  Ref<ArticleCommentReplyListView> replyList_;
};

// One comment with its replies, page by page. It leaves by itself when that comment is gone.
class CommentsWithChildDialogPresenter
    : public AddendumDialogPresenter<CommentsWithChildDialogView, CommentsWithChildAddendum> {
 public:
  Task<> Initialized() override;

 private:
  using Self = CommentsWithChildDialogPresenter;

  int ArticleId() const { return addendum->commentData.articleId; }
  void InitView(std::shared_ptr<Comment> parent, const CommentsListResultData& replies);
  CommentHandlers Handlers();

  Task<> OnSeeMore();
  Task<> RefreshOperation();
  // Looks through the article's pages; null when the comment is on none.
  Task<std::shared_ptr<Comment>> FetchParent();
  void OnWriteComment();
  Task<> OnBack();

  std::shared_ptr<Comment> parentComment_;
  Pager pager_;
  OneAtATime leaving_;
};

}  // namespace korvel::articles
