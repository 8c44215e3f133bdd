/*
 * Fetches the data for the settings screen, opens it and ties its rows to their actions.
 * `OpenMyPageSetting` completes the addendum before it changes the screen. The view then sets up
 * its help, link and notice rows, while the presenter subscribes the handlers and fills in the
 * version. The presenter's own handlers that lead to another dialog first call
 * `OnceIgnoreActiveCloseButton` on the footer.
 */
#include "mypage/settings/setting_dialog.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "mypage/profile/user_info_view.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

// Passed as the close action of the consent page, so the consents are fetched anew once that page
// has been closed.
Task<> StoreConsents() {
  const auto answer =
      co_await Accepted(Api().Request<TutorialsAgreementResultRequestData>(ApiPaths::TutorialsAgreementResult));
  // There may be no account to write to, and the answer is then dropped.
  if (AppModel().Account) AppModel().Account->consents = answer.result.consents;
}

Task<> OpenStorePage() {
  if (!co_await AskToOpen(GetText("DialogOpenAndroidStore"))) co_return;
  const QString url = start::GetStoreURL();
  LogUtility::Print(typeid(MyPageSettingPresenter), "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  Opener::Open(url);
}

}  // namespace

// Data and back action are both in the addendum before the screen changes, so `Initialized` can
// use them without waiting.
Task<> OpenMyPageSetting(Action backAction) {
  auto addendum = co_await MyPageSettingPresenter::FetchMyPageSettingData();
  addendum.backAction = std::move(backAction);
  co_await DialogManager::ChangeScreen<MyPageSettingPresenter>(std::move(addendum));
}

void MyPageSettingView::Initialized() {
  helpButton->Initialized(HelpType::MyPageSetting);
  quovView->SetLinkQuovView();
  noticeView->Initialized();
  CloseOnClick(footer->closeButton);
}

Task<MyPageSettingAddendum> MyPageSettingPresenter::FetchMyPageSettingData() {
  co_return MyPageSettingAddendum{.resultData = co_await KnownUser()};
}

Task<> MyPageSettingPresenter::Initialized() {
  view->quovView->OnLinkButton.Subscribe(this, &MyPageSettingPresenter::OpenLinkConfirmDialog);
  view->quovView->OnDescriptionButton.Subscribe(this, OpenQUOVDescriptionDialog);
  view->noticeView->OnChangeActive.Subscribe(this, SetPushActive);
  view->noticeView->OnOpenButton.Subscribe(this, &MyPageSettingPresenter::OpenNoticeDialog);
  view->deleteAccountButton->OnClickButton.Subscribe(this,
                                                     &MyPageSettingPresenter::OnClickedDeleteAccountConfirmDialog);
  WireAppInfo();
  // Tied to the end of the view and not to the close button, so the action does not depend on one
  // way of leaving the screen.
  view->OnDestroyEvent.Subscribe(this, addendum->backAction);
  co_return;
}

void MyPageSettingPresenter::WireAppInfo() {
  // The user's `app_ver` serves as the latest version, and the row compares it with the installed
  // one.
  view->versionView->SetVersionView(addendum->resultData->app_ver);
  view->versionView->updateButtonView->OnClickButton.Subscribe(this, OpenStorePage);
  // Opens the store without the question that `OpenStorePage` asks first.
  view->appReviweButton->OnClickButton.Subscribe(this, [] { Opener::Open(start::GetStoreURL()); });
  view->termsButton->LinkTo("TermsURL");
  view->pointTermsButton->LinkTo("PointTermsURL");
  view->privacyPolicyButton->LinkTo("PrivacyPolicyURL");
  // The text for this key is only the rest of an address and follows the API domain. The rows
  // above pass no root, so their texts are whole addresses.
  view->licenseButton->LinkTo("LicenseURL", Api().Domain());
  view->privacyOptionButton->OnClickButton.Subscribe(this, [] { OpenModuleAgreeMent(StoreConsents); });
}

Task<> MyPageSettingPresenter::OpenLinkConfirmDialog() {
  view->footer->OnceIgnoreActiveCloseButton();
  // The row is drawn anew only after a successful link; otherwise its state still holds.
  if (co_await start::LinkAccount()) view->quovView->SetLinkQuovView();
}

Task<> MyPageSettingPresenter::OpenNoticeDialog() {
  view->footer->OnceIgnoreActiveCloseButton();
  // The inner task is returned without being awaited, since nothing is left to do here after it.
  return notices::OpenNoticeDialog();
}

Task<> MyPageSettingPresenter::OnClickedDeleteAccountConfirmDialog() {
  view->footer->OnceIgnoreActiveCloseButton();
  return start::OpenDeleteAccountConfirmDialog();
}

}  // namespace korvel::mypage
