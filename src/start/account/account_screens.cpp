/*
 * Connects the buttons of two start screens to linking and taking over an account. On the link
 * screen, the view's code chooses the way: with a code the buttons post it directly, without one
 * they open the login page or the take-over dialog. The take-over screen first logs in as a guest
 * and then runs SignInAndTakeOver. A completed link leads to the next tutorial step, a completed
 * take-over to the start scene.
 */
#include "start/account/account_screens.h"

#include "api/api_request_manager.h"
#include "api/bodies/accounts.h"
#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "framework/services/loading/loading_service.h"
#include "start/account/account_dialogs.h"
#include "start/account/account_link.h"

namespace korvel::start {
namespace {

Task<> OpenTakeOverDialog(bool isOverWrite) {
  return DialogManager::ChangeScreen<TakeOverDialogPresenter>({.isOverWrite = isOverWrite});
}

Task<> LinkByLogin() {
  const LoginReturn returned = co_await SignIn(ReturnPage::Link);
  // The login can return on the take-over page although a link was asked for, and its code then
  // serves a take-over. SignIn throws on the cancel page, so the other branch sees only the link
  // page.
  if (returned.page == ReturnPage::TakeOver) {
    // Only forgetsHome is changed; explainsMissingLink stays true, so a missing link still gets
    // its own dialog.
    co_await TakeOver(returned.code, {.forgetsHome = false});
  } else if (co_await RegisterLink(returned.code, [](const auto&) { OpenTakeOverDialog(true); })) {
    Main().NextTutorialPresenter();
  }
}

Task<> LinkByCode(QString code) {
  const auto answer = co_await Api().Request(ApiPaths::AccountsQUOVRegister, AccountsQUOVRegisterFormData{code});
  if (answer.result_status == 0) Main().NextTutorialPresenter();
}

Task<> TakeOverByCode(QString code) {
  const auto answer =
      co_await Api().Request<AccountsTakeOverRequestData>(ApiPaths::AccountsTakeOver, AccountsTakeOverFormData{code});
  // Stopping before SetAccount keeps the stored account as it was, and the screen stays open.
  if (answer.result_status != 0 || answer.result.guid.isEmpty()) co_return;
  SettingsStore::SetAccount(answer.result.guid);
  Main().ChangeScene(ScreenName::Start);
}

}  // namespace

void StartQUOVLinkView::Initialized() {
  RegisterClickListener(linkButton, OnLinkButrton);
  RegisterClickListener(takeOverButton, OnTakeOverButrton);
  RegisterClickListener(skipButton, OnSkipButrton);
}

Task<> StartQUOVLinkPresenter::Initialized() {
  // Copied once when the screen opens, so a later change of the view's code does not reach the
  // buttons.
  const QString code = view->code;
  view->OnLinkButrton.Subscribe(this, [code] { code.isEmpty() ? LinkByLogin() : LinkByCode(code); });
  view->OnTakeOverButrton.Subscribe(this,
                                    [code] { code.isEmpty() ? OpenTakeOverDialog(false) : TakeOverByCode(code); });
  view->OnSkipButrton.Subscribe(this, [] { Main().NextTutorialPresenter(); });
  co_return;
}

void StartTakeOverView::Initialized() {
  RegisterClickListener(newButton, OnNewButrton);
  RegisterClickListener(takeOverButton, OnTakeOverButrton);
}

Task<> StartTakeOverPresenter::Initialized() {
  view->OnNewButrton.Subscribe(this, [] { Main().ChangeScene(ScreenName::Start); });
  view->OnTakeOverButrton.Subscribe(this, &StartTakeOverPresenter::TakeOverAsGuest);
  co_return;
}

// The request needs a token, and the stored account may be one that cannot log in.
Task<> StartTakeOverPresenter::TakeOverAsGuest() {
  // A login does not close the button gate; the overlay keeps a second tap away, and the login ends it.
  LoadingService::Instance().StartLoading(LoadingType::Connecting);
  if (co_await Within(view, Api().Login(LoginAs::Guest))) co_await SignInAndTakeOver();
}

}  // namespace korvel::start
