/*
 * Splits the name dialog in two: the view owns the state, the contents and the check of the input,
 * and the presenter owns the request. They meet in the send event and in the `SetContent` methods
 * that the presenter calls with the outcome.
 */
#pragma once

#include "contracts/start.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/input_field.h"

namespace korvel::start {

// Walks from the input through a confirmation to the result.
class UserNameEditDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, intputContent)
  TEMPLATE_FIELD(QQuickItem, confirmContent)
  TEMPLATE_FIELD(QQuickItem, resultContent)
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(Label, confirmText)
  TEMPLATE_FIELD(Label, message)
  TEMPLATE_FIELD(Button, confirmButton)
  TEMPLATE_FIELD(Button, cancelButton)
  TEMPLATE_FIELD(Button, sendButton)
  TEMPLATE_FIELD(Button, returnButton)
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, backgroundFilter)
  VIEW_STATE(bool, succeeded, false)

 public:
  void Initialized() override;

  QString InputName() const { return inputField->Text(); }
  void SetContentInput(const QString& userName);
  void SetContentResultError(int errorCode);
  void SetContentResultSuccess();

  // Carries no name; the presenter reads it through `InputName` when the event arrives.
  Event<> OnSendEvent;

 private:
  // Closing from `Confirm` or `Error` leads back to `Input`; from `Input` or `Success` it ends the
  // dialog.
  enum class EditState { Input, Confirm, Error, Success };

  void Enter(EditState state);
  void CheckInputWords(const QString& words) const;
  void SetContentConfirm();
  void OnClickedCloseButton();
  void OnClickedBackgroundFilter();

  EditState state_ = EditState::Input;
  // The current name after `EscapeMarkup`, set by `SetContentInput`; typed text must be escaped
  // before it is compared with this.
  QString nowName_;
};

class UserNameEditDialogPresenter : public DialogBasePresenter<UserNameEditDialogView, UserNameEditDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // What the cancel button does follows the state, so one kept entry serves them all.
  void SetBackKey() override { view->PushBackKey(view->cancelButton, true); }
  Task<> SendRequestAsync();
};

}  // namespace korvel::start
