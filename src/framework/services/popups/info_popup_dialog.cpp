#include "framework/services/popups/info_popup_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "app/main_scene_presenter.h"
#include "contracts/notices.h"

namespace korvel::framework {

Task<> InfoPopupDialogPresenter::Initialized() {
  model.emplace(addendum->id, std::move(addendum->closeEvent));
  RegisterClickListener(view->openButton, this, &InfoPopupDialogPresenter::OnClickOpenButtonEvent);
  co_return;
}

Task<> InfoPopupDialogPresenter::OnClickOpenButtonEvent() {
  view->openButton->interactable = false;
  // The popup could never be left otherwise. A failure that led to another screen has ended the opener's flow.
  ScopeGuard failure([this, screen = Main().screenName] {
    if (Main().screenName != screen) return;
    view->Close();
    CloseInfoEvent();
  });
  // A refusal still opens the chat, with what the answer holds.
  const auto answer = co_await Api().Request<HomesGetThreadRequestData>(
      ApiPaths::HomesGetThread, HomesGetThreadFormData{.ThreadId = model->Id(), .Page = 1});
  failure.Dismiss();

  notices::OpenManagementChatDialog({.AnnouncementID = model->Id(),
                                     .ChatData = answer.result,
                                     .CloseAction = [self = Shared(this)] { return self->CloseInfoEvent(); }});
  view->Close();
}

Task<> InfoPopupDialogPresenter::CloseInfoEvent() {
  model->Close();
  co_return;
}

}  // namespace korvel::framework
