#pragma once

#include "articles/comments/comment_data.h"
#include "articles/required_addendum.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/animator.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label_button.h"

namespace korvel::articles {

struct ArticleCommentWriteAddendum : IAddendum {
  int articleId = 0;
  // The comment replied to, if any.
  int commentId = CommentWriteFormData::NO_COMMENT_ID;
  QString articleTitle;
  QString publish_date;
  QString siteName;
  QString articleURL;
  // Awaited after a post. Without it, the dialog opens the article again when it is done.
  AsyncAction onCommentAction;
  std::shared_ptr<Comment> parentComment;
};

// Opens the writer over a list or a thread: for a reply to `parent`, or without one for a new comment.
Task<> OpenCommentWriter(const ArticleCommentsListAddendum& comments, const std::shared_ptr<Comment>& parent,
                         AsyncAction onCommentAction);

// Says that a comment was posted. It stands on the loading layer, above every dialog, and outlives the writer.
class CommentPostedView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Animator, animator)

 public:
  static constexpr auto StartAnimationState = "wait";
  static constexpr auto EndAnimationState = "out";

  using Node::Node;

  static Ref<CommentPostedView> StartAnimation();
  // Lets the first state finish. Then the view goes: at once when an article follows, else fading, which is not
  // awaited.
  Task<> EndAnimation(bool isReturnToWebView);

 private:
  Task<> shown_ = Completed();
};

class ArticleCommentWriteDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, textField)
  TEMPLATE_FIELD(DefaultButton, submitButton)
  TEMPLATE_FIELD(LabelButton, openBrowserButton)
  TEMPLATE_LIST(DefaultButton, shareButtons)
  TEMPLATE_VALUE(int, maxCharacters, 140)
  // What is being answered: an article, or a comment and its author.
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QString, date, {})
  VIEW_STATE(QString, author, {})
  VIEW_STATE(QString, userName, {})
  VIEW_STATE(qreal, keyboardHeight, 0)

 public:
  void Initialized() override;
  void SetTitle(const QString& text, const QString& dateText, const QString& authorName);
  void SetUpText(const QString& draft) const;
  // While it is, nothing can be submitted.
  void SetPosting(bool isPosting);

 private:
  void CheckCharacterCount() const;

  bool isPosting_ = false;
};

// Writes a comment or a reply. A text that is left unsent comes back the next time.
class ArticleCommentWriteDialogPresenter
    : public AddendumDialogPresenter<ArticleCommentWriteDialogView, ArticleCommentWriteAddendum> {
 public:
  Task<> Initialized() override;

 private:
  using Self = ArticleCommentWriteDialogPresenter;

  bool IsReply() const { return addendum->commentId != CommentWriteFormData::NO_COMMENT_ID; }
  bool IsReturnToWebView() const { return !addendum->onCommentAction; }
  // The entry is kept, since the key does nothing while a post is under way.
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }

  Task<> OnSubmitComment();
  Task<> SendComment(QString text);
  Task<> OnClose();
  void SaveText() const;
  Task<> Leave();
  void Share() const;
  Task<> OnOpenInBrowser();

  OneAtATime busy_;
};

}  // namespace korvel::articles
