#pragma once

#include "api/bodies/homes.h"
#include "articles/comments/comments_page_view.h"
#include "articles/required_addendum.h"
#include "framework/shared/one_at_a_time.h"
#include "framework/shared/pager.h"

namespace korvel::articles {

class ArticleCommentsListDialogView : public CommentsPageView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, noCommentPanel)
  TEMPLATE_FIELD(DefaultButton, firstPostButton)

 public:
  // Appends a comment, and the first of its replies.
  void SetUpParentView(const std::shared_ptr<Comment>& parent, const Comments& replies,
                       const CommentHandlers& handlers) const;
  void SetNoComment(bool isEmpty) const { noCommentPanel->setVisible(isEmpty); }
  void SetWriteCommentEnabled(bool isEnabled) const;
};

// An article's comments, page by page. Whatever changes them in a dialog above makes it start over from the first page.
class ArticleCommentsListDialogPresenter
    : public AddendumDialogPresenter<ArticleCommentsListDialogView, ArticleCommentsListAddendum> {
 public:
  Task<> Initialized() override;

 private:
  using Self = ArticleCommentsListDialogPresenter;

  void InitView();
  void InstantiateComments(const Comments& parents);
  Comments GetCommentReplies(const Comment& parent) const;
  CommentHandlers Handlers();
  HomesGetArticleDetailsFormData ArticleForm() const;

  Task<> LoadNextComments();
  Task<> RefreshOperation();
  // A refresh under the loading overlay, for the dialogs that wait for it.
  AsyncAction ReloadAction();
  Task<> Reload();
  Task<> OnCommentExpandReplies(std::shared_ptr<Comment> parent);
  void OnWriteComment();
  Task<> OnBack();

  Pager pager_;
  OneAtATime leaving_;
};

}  // namespace korvel::articles
