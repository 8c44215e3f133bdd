/*
 * Drives one dialog in two modes, deletion and report, chosen by the addendum's isReport. Setting
 * up picks the texts, fills the list of reasons for a report and locks the inputs if the comment
 * has been reported already. A press on the confirm button sends the matching request; once that
 * has succeeded, the refresh listener runs and the dialog closes.
 */
#include "articles/moderation/delete_report_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/comments.h"
#include "app/shell.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"

namespace korvel::articles {

void ArticleCommentDeleteReportDialogView::SetUpView(bool report) {
  isReport = report;
  const QString mode = report ? "-Report" : "-Delete";
  title->SetTextKey("ArticleCommentDialogTitle" + mode);
  subtitle->SetTextKey("ArticleCommentDialogSubtitle" + mode);
  confirmButton->label->SetTextKey("ArticleCommentDialogButtonText" + mode);
  // The rows of reasons are filled later, so a report starts with the button disabled, while a
  // deletion can be confirmed at once.
  CheckEnabledButtonYes();
}

void ArticleCommentDeleteReportDialogView::SetUpReportContent(const CommentsReportConfirmResultData& data) {
  // An empty term leaves the subtitle that SetUpView has set, so SetUpView has to run first.
  if (!data.term.isEmpty()) subtitle->SetText(data.term);
  reasons_ = FillRows(reasonList, reasonTemplate, data.types, [this](const auto& row, const CommentsReportType& type) {
    row->id = type.id;
    row->label->SetText(type.name);
    row->toggle->OnValueChanged.Subscribe(this, [this](bool) { CheckEnabledButtonYes(); });
  });
}

void ArticleCommentDeleteReportDialogView::SetAlreadyReported() const {
  LockReportContent(true);
  confirmButton->label->SetTextKey("ArticleCommentDialogButtonText-AlreadyReport");
}

void ArticleCommentDeleteReportDialogView::LockReportContent(bool isLocked) const {
  for (const auto& reason : reasons_) reason->toggle->interactable = !isLocked;
  detailField->interactable = !isLocked;
}

int ArticleCommentDeleteReportDialogView::ReportReasonId() const {
  // Should several toggles be on, the first row in the list counts.
  const auto chosen = std::ranges::find_if(reasons_, [](const auto& reason) { return reason->toggle->IsOn(); });
  return chosen == reasons_.end() ? kNoReason : (*chosen)->id;
}

void ArticleCommentDeleteReportDialogView::CheckEnabledButtonYes() const {
  confirmButton->interactable = !isReport || ReportReasonId() != kNoReason;
}

Task<> ArticleCommentDeleteReportDialogPresenter::Initialized() {
  RequireAddendum();
  view->SetUpView(addendum->isReport);
  if (addendum->isReport) view->SetUpReportContent(addendum->reportData);
  // Comes last because the lock reaches only rows that already exist, and because its button text
  // replaces the one from SetUpView.
  if (addendum->isAlreadyReported) view->SetAlreadyReported();
  RegisterClickListener(view->confirmButton, this, &ArticleCommentDeleteReportDialogPresenter::ExecuteOperation);
  co_return;
}

Task<> ArticleCommentDeleteReportDialogPresenter::ExecuteOperation() {
  // Held until the coroutine ends, so it spans the request, the refresh and the closing.
  const auto turn = sending_.Enter();
  co_await (addendum->isReport ? Report() : Delete());
  Invoke(addendum->refreshListener);
  view->Close();
}

Task<> ArticleCommentDeleteReportDialogPresenter::Report() {
  view->LockReportContent(true);
  // If the request fails or is refused with an exception, the guard frees the inputs again and the
  // user can retry with the same choice.
  ScopeGuard unlock([this] { view->LockReportContent(false); });
  const CommentReportFormData form{.ArticleId = addendum->articleId,
                                   .CommentId = addendum->commentId,
                                   .Type = view->ReportReasonId(),
                                   .Comment = view->ReportDetailText()};
  const auto answer = co_await Api().Request<CommonErrorRequestData>(ApiPaths::CommentReport, form);
  // REPORT_IS_DONE counts as success here, so it skips the check that every other status has to
  // pass.
  if (answer.result_status != ApiResultStatus::REPORT_IS_DONE) RequireAccepted(answer.result_status);
  // From here on the inputs stay locked, since this dialog closes after the thanks.
  unlock.Dismiss();
  co_await DialogManager::Load<ArticleCommentReportConfirmDialogView>();
}

Task<> ArticleCommentDeleteReportDialogPresenter::Delete() {
  const CommentGenericFormData form{.ArticleId = addendum->articleId, .CommentId = addendum->commentId};
  co_await Accepted(Api().Request<CommonErrorRequestData>(ApiPaths::CommentDelete, form));
}

}  // namespace korvel::articles
