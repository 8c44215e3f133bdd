/*
 * Implements the shared rows and the actions behind them. A row either opens a page itself or
 * raises an event to which the surrounding screen subscribes, as the settings do with
 * `SetPushActive` for the switch. What the rows show is read from the settings store, the app
 * model or an argument, so a row can be refreshed by calling its setter again.
 */
#include "mypage/settings/setting_rows.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "contracts/media.h"
#include "contracts/notices.h"
#include "framework/dialogs/messages.h"
#include "framework/services/help/help_button.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

void MyPageButtonView::LinkTo(const QString& urlKey, const QString& root) {
  // Captures copies of both strings, because the references may have ended by the time the row is
  // clicked.
  OnClickButton.Subscribe(this, [=] { media::OpenWebViewDialog({.url = root + GetText(urlKey)}); });
}

void MyPageNoticeView::Initialized() {
  RegisterClickListener(openOptionsDialogButton, OnOpenButton);
  // Set without notifying, so that showing the stored state is not taken for a change by the user.
  // The topics button has to be brought in line by hand for the same reason.
  changeActiveButton->SetIsOnWithoutNotify(SettingsStore::isOnNoticeOption(RecommendCategories::Base));
  SetNoticeView(changeActiveButton->IsOn());
  changeActiveButton->OnValueChanged.Forward(this, OnChangeActive);
  changeActiveButton->OnValueChanged.Subscribe(this, &MyPageNoticeView::SetNoticeView);
}

// Compares numbers from left to right, and the first difference decides. From 1.9.0 to 1.10.0 is
// an update because 9 < 10, although as text the order would be the reverse. 1.2 and 1.2.0 differ
// in their number of parts and give false.
bool MyPageVersionView::IsUpdate(const QString& installed, const QString& latest) {
  const QStringList ours = installed.split('.');
  const QStringList theirs = latest.split('.');
  if (ours.size() != theirs.size()) return false;
  for (qsizetype i = 0; i < ours.size(); ++i) {
    const auto our = ParseInt(ours[i]);
    const auto their = ParseInt(theirs[i]);
    // Parts after the first difference are not parsed: 1.2.x against 1.3.0 is still an update.
    if (!our || !their) return false;
    if (*our != *their) return *our < *their;
  }
  return false;
}

void MyPageVersionView::SetVersionView(const QString& latest) {
  const QString installed = ApiRequestManager::AppVersion();
  const bool isUpdate = IsUpdate(installed, latest);
  localVersion->SetText(installed);
  latestVersion->SetText(latest);
  // An installed version that is newer, equal or not comparable disables the button and labels it
  // as the newest.
  updateButtonView->button->interactable = isUpdate;
  updateButtonView->button->label->SetTextKey(isUpdate ? "MyPageUpdate" : "MyPageNewestVersion");
}

void MyPageQUOVView::OnCreated() {
  RegisterClickListener(linkButton, OnLinkButton);
  RegisterClickListener(descriptionOpenButton, OnDescriptionButton);
}

// Sets each element for both outcomes, so it can be called again after linking. Once linked, the
// button is disabled.
void MyPageQUOVView::SetLinkQuovView() {
  linked = AppModel().ShownAccount().is_quov_linked;
  unlinkArea->setVisible(!linked);
  linkButton->interactable = !linked;
  linkButton->label->SetTextKey(linked ? "MyPageQUOVLinked" : "MyPageQUOVNotLink");
}

void OpenQUOVDescriptionDialog() {
  const QString url = HelpPageAddress(GetText("MyPageQUOVDescriptionPRDURL"), HelpType::MyPageSettingQUOV);
  media::OpenWebViewDialog({.url = url, .isForceUndisplayCloseButton = true});
}

// The tag and the local schedule are changed before the request is awaited, so they follow the
// switch even if the request fails.
Task<> SetPushActive(bool isOn) {
  notices::SetEnvironmentTag(isOn);
  if (isOn) {
    notices::LoadSettingedScheduleData();
  } else {
    notices::ClearSettingedScheduleData();
  }
  co_await Api().Request(ApiPaths::UsersSetPushState, UsersSetPushStateFormData{.State = isOn});
}

Task<> OpenModuleAgreeMent(Action closeAction) {
  const auto answer = co_await Api().Request<TutorialsAgreementRequestData>(ApiPaths::TutorialsAgreement);
  // The status is checked here without `Accepted`. With any status but 0 no page opens, and
  // `closeAction` does not run either.
  if (answer.result_status == 0) media::OpenWebViewDialog({.url = answer.result.url, .closeAction = closeAction});
}

void CopyUserId(const QString& pseudonym) {
  Clipboard::SetText(pseudonym);
  OpenMessageDialog({.content = GetText("CopyUserIDMessage", pseudonym)});
}

}  // namespace korvel::mypage
