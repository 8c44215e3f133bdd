/*
 * Picks the dialog for a comment's menu button and carries out blocking. The user's own comment
 * leads straight to the delete dialog, anyone else's to a menu that blocks the author or goes on
 * to the report dialog. The menu and the separate block confirmation share one helper, which sends
 * the switch, calls the listener and then closes the dialog.
 */
#include "articles/moderation/comment_menu_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/shell.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/refusal.h"

namespace korvel::articles {
namespace {

// The arguments are taken by value because the coroutine goes on after its caller has returned.
Task<> SwitchBlockAndClose(Ref<DialogBaseView> dialog, QString displayId, Action listener) {
  // An exception from this await skips both the listener and the closing, so the dialog stays
  // open.
  co_await Accepted(Api().Request<UsersSwitchBlockRequestData>(ApiPaths::UsersSwitchBlock,
                                                               UsersSwitchBlockFormData{.DisplayId = displayId}));
  Invoke(listener);
  dialog->Close();
}

}  // namespace

Task<> OpenCommentMenu(int articleId, Comment comment, Action refreshListener, Action blockListener) {
  // The fetch comes before the choice, so neither dialog opens until it has ended.
  const auto reportData = co_await FetchReportData();
  const ArticleCommentDeleteReportAddendum subject{.commentId = comment.id,
                                                   .articleId = articleId,
                                                   .isReport = !comment.is_create,
                                                   .isAlreadyReported = comment.is_report,
                                                   .refreshListener = refreshListener,
                                                   .reportData = reportData};
  if (comment.is_create) {
    co_await DialogManager::ChangeScreen<ArticleCommentDeleteReportDialogPresenter>(subject);
  } else {
    co_await DialogManager::ChangeScreen<ArticleCommentMenuDialogPresenter>(
        ArticleCommentMenuAddendum{subject, comment.display_id, blockListener});
  }
}

Task<> ArticleCommentMenuDialogPresenter::Initialized() {
  RequireAddendum();
  RegisterClickListener(view->blockButton, this, &ArticleCommentMenuDialogPresenter::OnClickedBlockButton);
  RegisterClickListener(view->reportButton, this, &ArticleCommentMenuDialogPresenter::OnClickedReportButton);
  co_return;
}

Task<> ArticleCommentMenuDialogPresenter::OnClickedBlockButton() {
  return SwitchBlockAndClose(view, addendum->displayId, addendum->blockListener);
}

Task<> ArticleCommentMenuDialogPresenter::OnClickedReportButton() {
  // Copying into the base type drops the menu's own two fields and keeps the part that the report
  // dialog takes. The menu's addendum itself stays as it was.
  ArticleCommentDeleteReportAddendum report = *addendum;
  // The menu stays open after a report, so the data is fetched anew for each press.
  report.reportData = co_await Within(view, FetchReportData());
  co_await DialogManager::ChangeScreen<ArticleCommentDeleteReportDialogPresenter>(report);
}

Task<> UserBlockConfirmDialogPresenter::Initialized() {
  RequireAddendum();
  // IsBlock reaches only the view. The button sends the same request in both cases, with nothing
  // but the id.
  view->SetBlock(addendum->IsBlock);
  RegisterClickListener(view->blockButton, this, &UserBlockConfirmDialogPresenter::OnClickedBlockButton);
  co_return;
}

Task<> UserBlockConfirmDialogPresenter::OnClickedBlockButton() {
  return SwitchBlockAndClose(view, addendum->DisplayId, addendum->SwitchBlockEvent);
}

}  // namespace korvel::articles
