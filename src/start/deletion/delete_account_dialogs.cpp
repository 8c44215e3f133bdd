/*
 * Takes the user through deleting the account in two dialogs. The first explains and opens the
 * second, which sends the request and then replaces its question with the outcome. The view's
 * succeeded flag carries that outcome to the close handler, which either starts the app over or
 * just closes the dialog.
 */
#include "start/deletion/delete_account_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/accounts.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/start.h"

namespace korvel::start {

Task<> OpenDeleteAccountConfirmDialog() { return DialogManager::ChangeScreen<DeleteAccountConfirmDialogPresenter>(); }

Task<> DeleteAccountConfirmDialogPresenter::Initialized() {
  view->boxTessils->setVisible(AppModel().EnableTessilsNote());
  view->helpButton->Initialized(HelpType::MypageNotice, HelpButton::Opens::Faq);
  view->CloseOnClick(view->footer->closeButton);
  RegisterClickListener(view->deleteButton,
                        [] { DialogManager::ChangeScreen<DeleteAccountConfirmPopupDialogPresenter>(); });
  co_return;
}

// Nothing here brings the confirm content back, so after a failure another attempt needs the popup
// opened again.
void DeleteAccountConfirmPopupDialogView::ShowResult(bool isSuccess) {
  succeeded = isSuccess;
  message->SetTextKey(isSuccess ? "DeleteAccountDialog-Result-OnSuccess" : "CommonErrorMessage");
  confirmContent->setVisible(false);
  resultContent->setVisible(true);
}

Task<> DeleteAccountConfirmPopupDialogPresenter::Initialized() {
  using Self = DeleteAccountConfirmPopupDialogPresenter;
  RegisterClickListener(view->deleteButton, this, &Self::SendRequestAsync);
  // Cancel and close can share a handler because succeeded is false until a request has gone
  // through, so cancelling merely closes the dialog.
  RegisterClickListener(view->cancelButton, this, &Self::OnClickedCloseButton);
  RegisterClickListener(view->closeButton, this, &Self::OnClickedCloseButton);
  co_return;
}

Task<> DeleteAccountConfirmPopupDialogPresenter::SendRequestAsync() {
  const auto answer = co_await Api().Request(ApiPaths::AccountsDeleteRequest, AccountsDeleteFormData{});
  view->ShowResult(answer.result_status == 0);
}

void DeleteAccountConfirmPopupDialogPresenter::OnClickedCloseButton() const {
  if (view->succeeded) return Main().ChangeScene(ScreenName::Start);
  view->Close();
}

}  // namespace korvel::start
