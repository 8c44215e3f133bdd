#pragma once

#include "articles/comments/comment_data.h"
#include "articles/moderation/delete_report_dialog.h"

namespace korvel::articles {

// What a row's menu button does: offers to delete the user's own comment, and opens the menu for anyone else's.
Task<> OpenCommentMenu(int articleId, Comment comment, Action refreshListener, Action blockListener);

// The rest is handed on to the report dialog.
struct ArticleCommentMenuAddendum : ArticleCommentDeleteReportAddendum {
  // The comment's author.
  QString displayId;
  Action blockListener;
};

class ArticleCommentMenuDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, blockButton)
  TEMPLATE_FIELD(DefaultButton, reportButton)
};

// Blocks a comment's author without a further question, or reports the comment; it stays open after a report.
class ArticleCommentMenuDialogPresenter
    : public AddendumDialogPresenter<ArticleCommentMenuDialogView, ArticleCommentMenuAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnClickedBlockButton();
  Task<> OnClickedReportButton();
};

struct UserBlockConfirmDialogAddendum : IAddendum {
  QString DisplayId;
  // Whether blocking is offered, or unblocking.
  bool IsBlock = true;
  Action SwitchBlockEvent;
};

class UserBlockConfirmDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, blockButton)
  VIEW_STATE(bool, offersBlock, true)

 public:
  void SetBlock(bool block) { offersBlock = block; }
};

class UserBlockConfirmDialogPresenter
    : public AddendumDialogPresenter<UserBlockConfirmDialogView, UserBlockConfirmDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnClickedBlockButton();
};

}  // namespace korvel::articles
