/*
 * Lets the user write one reply to a thread, and keeps unfinished text as a draft. The view
 * enables the reply button by the length of the text, and the presenter either sends the text or
 * stores it under the thread's id and reply count. Both ways end in OnBack, which awaits the
 * caller's action and then closes the dialog.
 */
#include "notices/chat/management_reply_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "app/main_scene_model.h"
#include "framework/device/log_utility.h"
#include "framework/device/safe_area_utility.h"
#include "framework/shared/refusal.h"
#include "framework/shared/typed_text.h"

namespace korvel::notices {

void ManagementReplyDialogView::Initialized() {
  // Back is the only way out, since it keeps the draft.
  footer->SetActiveCloseButton(false);
  footer->ForeverIgnoreActiveCloseButton();
  inputField->OnValueChanged.Subscribe(this, [this](const QString&) { CheckCharacterCount(); });
  EscapeOnEndEdit(inputField);
  // Gives the button its state before the first edit; an empty field leaves it off.
  CheckCharacterCount();
  EachFrame([this] { keyboardHeight = KeyboardUtility::GetKeyboardHeight(); });
}

void ManagementReplyDialogView::SetUpHeader(const ManagementThread& thread) {
  if (const auto user = AppModel().User) {
    // A name of nothing but spaces counts as missing.
    userNameLabel->SetText(user->name.trimmed().isEmpty() ? user->pseudonym : user->name);
  }
  mainMessageLabel->SetText(thread.title);
  dateCreatedLabel->SetText(thread.created);
}

void ManagementReplyDialogView::CheckCharacterCount() {
  // Counts UTF-16 units, so a character outside the basic plane takes two. Spaces count as well.
  const qsizetype length = inputField->Text().size();
  replyButton->interactable = length >= 1 && length <= inputField->characterLimit;
}

Task<> ManagementReplyDialogPresenter::Initialized() {
  if (!HasAddendum()) co_return;
  const QString draft = AppModel().GetManagementReply(DraftKey());
  if (!draft.trimmed().isEmpty()) view->inputField->SetText(draft);
  view->inputField->Focus();
  view->SetUpHeader(addendum->OriginalMessage);
  RegisterClickListener(view->replyButton, this, &ManagementReplyDialogPresenter::OnSubmitReply);
  view->footer->OnClickBackButton([this] {
    view->inputField->EndEditing();
    AppModel().SaveManagementReply(DraftKey(), view->inputField->Text());
    OnBack();
  });
}

Task<> ManagementReplyDialogPresenter::OnSubmitReply() {
  // Held until the coroutine ends, so the turn covers the request and the closing too.
  const auto turn = sending_.Enter();
  LogUtility::Print(this, "SendMail", "comment: " + view->inputField->Text());
  co_await Accepted(Api().Request<HomesSendResponseRequestData>(
      ApiPaths::HomesSendResponse,
      HomesSendMailFormData{.ThreadId = addendum->AnnouncementID, .Comment = view->inputField->Text()}));
  LogUtility::Print(this, "SendMail", "Finished API call. Close.");
  co_await OnBack();
}

Task<> ManagementReplyDialogPresenter::OnBack() {
  // The guard closes the view on leaving the scope, even if CloseAction throws.
  const ScopeGuard close([this] { view->Close(); });
  co_await Invoke(addendum->CloseAction);
}

}  // namespace korvel::notices
