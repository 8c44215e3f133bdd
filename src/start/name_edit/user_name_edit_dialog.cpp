/*
 * Lets the user change their name in one dialog that swaps its contents by state. The presenter
 * fills the input, the view handles the confirmation alone, and the send button's event brings the
 * presenter in again to make the request. Its answer returns to the view as an error, from which
 * the user can go back to the input, or as a success, which can only be closed. `Enter` is the one
 * place that changes the state after construction.
 */
#include "start/name_edit/user_name_edit_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "framework/shared/typed_text.h"

namespace korvel::start {
namespace {

// Maps a failed status to a text key; a status other than the two named ones gets the common
// message.
QString ErrorKey(int status) {
  if (status == ApiResultStatus::NG_WORD) return "OnEditNameNGWordErrorMessage";
  return status == ApiResultStatus::FUNCTION_BLOCKED ? "OnEditNameBlockErrorMessage" : "CommonErrorMessage";
}

}  // namespace

Task<> OpenUserNameEditDialog(UserNameEditDialogAddendum addendum) {
  return DialogManager::ChangeScreen<UserNameEditDialogPresenter>(std::move(addendum));
}

void UserNameEditDialogView::Initialized() {
  EscapeOnEndEdit(inputField);
  inputField->OnValueChanged.Subscribe(this, &UserNameEditDialogView::CheckInputWords);
  RegisterClickListener(confirmButton, this, &UserNameEditDialogView::SetContentConfirm);
  RegisterClickListener(sendButton, OnSendEvent);
  for (const auto& button : {cancelButton, returnButton, closeButton}) {
    RegisterClickListener(button, this, &UserNameEditDialogView::OnClickedCloseButton);
  }
  RegisterClickListener(backgroundFilter, this, &UserNameEditDialogView::OnClickedBackgroundFilter);
}

// Exactly one of the three contents is visible after this, since error and success share the
// result content and differ in their message and in `succeeded`.
void UserNameEditDialogView::Enter(EditState state) {
  state_ = state;
  succeeded = state == EditState::Success;
  intputContent->setVisible(state == EditState::Input);
  confirmContent->setVisible(state == EditState::Confirm);
  resultContent->setVisible(state == EditState::Error || state == EditState::Success);
}

void UserNameEditDialogView::CheckInputWords(const QString& words) const {
  // An empty name or the current one cannot be confirmed: with "Ann" as the current name, "" and
  // "Ann" disable the button and "Anna" enables it. The typed text is escaped first because
  // `nowName_` is kept escaped.
  confirmButton->interactable = !words.isEmpty() && EscapeMarkup(words) != nowName_;
}

void UserNameEditDialogView::SetContentInput(const QString& userName) {
  nowName_ = EscapeMarkup(userName);
  inputField->SetText(nowName_);
  // Sets the button for the opening text directly, without relying on `SetText` to raise the
  // change event.
  CheckInputWords(nowName_);
  Enter(EditState::Input);
}

void UserNameEditDialogView::SetContentConfirm() {
  confirmText->SetText(InputName());
  Enter(EditState::Confirm);
}

void UserNameEditDialogView::SetContentResultError(int errorCode) {
  message->SetTextKey(ErrorKey(errorCode));
  Enter(EditState::Error);
}

void UserNameEditDialogView::SetContentResultSuccess() {
  message->SetTextKey("OnSuccessEditNameMessage");
  Enter(EditState::Success);
}

void UserNameEditDialogView::OnClickedCloseButton() {
  // Going back leaves the input field untouched, so the user can correct the typed name instead of
  // starting again.
  if (state_ == EditState::Confirm || state_ == EditState::Error) return Enter(EditState::Input);
  Close();
}

void UserNameEditDialogView::OnClickedBackgroundFilter() {
  // A tap beside the dialog is ignored until the change has succeeded, so it cannot throw away a
  // name in progress.
  if (state_ == EditState::Success) Close();
}

Task<> UserNameEditDialogPresenter::Initialized() {
  view->OnSendEvent.Subscribe(this, &UserNameEditDialogPresenter::SendRequestAsync);
  view->SetContentInput(addendum->userName);
  co_return;
}

Task<> UserNameEditDialogPresenter::SendRequestAsync() {
  // Read once before the wait, so the name passed on after success is the one that was sent.
  const QString name = view->InputName();
  const auto answer = co_await Api().Request(ApiPaths::UsersChangeName, UsersChangeNameFormData{.Name = name});
  if (answer.result_status != 0) co_return view->SetContentResultError(answer.result_status);

  // The book screen gets the new name through the shared user, if one is loaded; its callback is
  // not called. Elsewhere the caller learns it from the callback, if it gave one.
  if (addendum->isBookScreen) {
    if (AppModel().User) AppModel().User->name = name;
  } else if (addendum->successCallback) {
    addendum->successCallback(name);
  }
  view->SetContentResultSuccess();
}

}  // namespace korvel::start
