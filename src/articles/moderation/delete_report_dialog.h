#pragma once

#include "api/records/comments.h"
#include "articles/required_addendum.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/shared/one_at_a_time.h"
#include "framework/widgets/small_views.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label_button.h"

namespace korvel::articles {

struct ArticleCommentDeleteReportAddendum : IAddendum {
  int commentId = 0;
  int articleId = 0;
  // Else the comment is deleted.
  bool isReport = false;
  bool isAlreadyReported = false;
  // Runs when the server has agreed.
  Action refreshListener;
  CommentsReportConfirmResultData reportData;
};

class ArticleCommentDeleteReportDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, subtitle)
  TEMPLATE_FIELD(LabelButton, confirmButton)
  TEMPLATE_FIELD(QQuickItem, reasonList)
  TEMPLATE_ROW(ToggleWithTextLabel, reasonTemplate)
  TEMPLATE_FIELD(InputField, detailField)
  // Shows the reasons and the detail field.
  VIEW_STATE(bool, isReport, false)

 public:
  static constexpr int kNoReason = -1;

  void SetUpView(bool report);
  void SetUpReportContent(const CommentsReportConfirmResultData& data);
  void SetAlreadyReported() const;
  void LockReportContent(bool isLocked) const;
  int ReportReasonId() const;
  QString ReportDetailText() const { return detailField->Text(); }

 private:
  void CheckEnabledButtonYes() const;

  std::vector<Ref<ToggleWithTextLabel>> reasons_;
};

// Deletes the user's own comment, or reports another's with one of the server's reasons.
class ArticleCommentDeleteReportDialogPresenter
    : public AddendumDialogPresenter<ArticleCommentDeleteReportDialogView, ArticleCommentDeleteReportAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> ExecuteOperation();
  Task<> Report();
  Task<> Delete();

  OneAtATime sending_;
};

// Thanks the user for a report.
class ArticleCommentReportConfirmDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized() override {
    CloseOnClick(backKeyButton);
    PushBackKey(backKeyButton);
  }
};

}  // namespace korvel::articles
