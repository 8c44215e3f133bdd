/*
 * Sends the typed name to the server and, once that is accepted, reports it to the opener and
 * swaps the input for the end view.
 */
#include "mypage/my_page/debug_name_edit_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

Task<> DebugNameEditDialogPresenter::Initialized() {
  RegisterClickListener(view->sendButton, this, &DebugNameEditDialogPresenter::SendRequestAsync);
  co_return;
}

Task<> DebugNameEditDialogPresenter::SendRequestAsync() {
  const QString name = view->inputView->ContentText();
  // An empty name ends here with an error message, and no request is sent.
  if (name.isEmpty()) co_return co_await ShowError({}, GetText("CommonErrorMessage"));
  co_await Accepted(Api().Request(ApiPaths::UsersChangeName, UsersChangeNameFormData{.Name = name}));
  // The callback is optional, and runs before the views are swapped.
  if (addendum->sended) addendum->sended(name);
  view->inputView->setVisible(false);
  view->endView->setVisible(true);
}

}  // namespace korvel::mypage
