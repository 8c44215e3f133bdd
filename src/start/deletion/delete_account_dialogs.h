/*
 * Declares the explaining dialog and the popup that asks again, each as a view with its presenter.
 * The popup's presenter sends the request and reports the answer through ShowResult, and later
 * reads succeeded from the view to decide where closing leads.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/label.h"

namespace korvel::start {

// Explains what deleting the account means.
class DeleteAccountConfirmDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, deleteButton)
  TEMPLATE_FIELD(QQuickItem, boxTessils)
  TEMPLATE_FIELD(HelpButton, helpButton)
};

class DeleteAccountConfirmDialogPresenter : public DialogBasePresenter<DeleteAccountConfirmDialogView> {
 public:
  Task<> Initialized() override;
};

// Asks once more, and shows how the request has ended.
class DeleteAccountConfirmPopupDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, confirmContent)
  TEMPLATE_FIELD(QQuickItem, resultContent)
  TEMPLATE_FIELD(Label, message)
  TEMPLATE_FIELD(Button, deleteButton)
  TEMPLATE_FIELD(Button, cancelButton)
  TEMPLATE_FIELD(Button, closeButton)
  VIEW_STATE(bool, succeeded, false)

 public:
  // Sets succeeded together with the text, so what the user reads and what closing does agree.
  void ShowResult(bool isSuccess);
};

class DeleteAccountConfirmPopupDialogPresenter : public DialogBasePresenter<DeleteAccountConfirmPopupDialogView> {
 public:
  Task<> Initialized() override;

 private:
  // The back key is tied to the cancel button, whose click runs OnClickedCloseButton.
  void SetBackKey() override { view->PushBackKey(view->cancelButton); }
  Task<> SendRequestAsync();
  void OnClickedCloseButton() const;
};

}  // namespace korvel::start
