/*
 * Runs the screens that stop the user, and the dialog for an account that is gone. The update and
 * maintenance screens share the support buttons of `StartSupportView`, while the notice of the
 * ended service has only its link. The views raise events and the presenters decide where they
 * lead: to the store, to a web page, back to the start scene or on through the routing. Only the
 * update screen can let the user pass, and only when the update is not required.
 */
#include "start/stops/start_stops.h"

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/dialogs/messages.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"
#include "start/routing.h"
#include "start/title/title_rules.h"

namespace korvel::start {
namespace {

const ConfigKey<QString> kPackageId("app.package-id", "example.korvel.fanapp");
const AddressKey LINK_URL("start.official-site-url", "/web/official");

constexpr auto TITLE_TEXT = "サービス終了のお知らせ";
constexpr auto DESCRIPTION_TEXT =
    "「コルヴェルユポアプリ」は\n2025年9月1日(月)"
    "をもって\nサービスを終了いたしました。\n誠にありがとうございました。\n\n"
    "現在、新しいコルヴェル公式\nサイトを準備中です。\n楽しみにお待ちください。";
constexpr auto LINK_BUTTON_TEXT = "最新情報はこちら";

void CopyUserId() {
  const QString pseudonym = SettingsStore::GetPseudonym();
  Clipboard::SetText(pseudonym);
  OpenMessageDialog({.content = GetText("CopyUserIDMessage", pseudonym)});
}

void SkipUpdate() {
  // Stores the version from the login's result before leaving. `LeaveForNextStep` then goes on
  // with the first run for a new user and home for others.
  SettingsStore::SetSkipVersion(Account().app_ver);
  LeaveForNextStep();
}

}  // namespace

Task<> OpenStartAppVersion() { return Main().ChangeScreen<StartAppVersionPresenter>(); }
Task<> OpenStartMaintenance() { return Main().ChangeScreen<StartMaintenancePresenter>(); }
Task<> OpenStartServiceEnded() { return Main().ChangeScreen<StartServiceEndedPresenter>(); }

// Android hands the `market:` scheme to an installed store app, which shows the page of this
// package.
QString GetStoreURL() { return "market://details?id=" + kPackageId.Get(); }

void OpenContactForm() { Opener::Open(UrlParameterUtility::SetContactParamter(SettingsStore::GetDisplayId())); }

// Takes the description by value because it is read only after the dialog has loaded, when a
// caller's temporary could be gone.
Task<> ShowWithdrawalDialog(QString description) {
  const auto dialog = co_await DialogManager::Load<CommonTextSelectDialogView>();
  dialog->SetTitle(GetText("WithdrawalAccountText"));
  dialog->SetContent(GetText("WithdrawalAccountTitle"));
  // With an empty description the dialog keeps what it already has there.
  if (!description.isEmpty()) dialog->SetDescription(description);
  dialog->SetCloseButtonText(GetText("DialogConfirm"));
  dialog->SetSubmitButtonText(GetText("WithdrawalAccountSupportButton"));
  dialog->OnSelectButton.Subscribe(dialog, OpenContactForm);
  co_await dialog->Open();
}

void StartSupportView::Initialized() {
  // Without a pseudonym there is nothing to copy, so the button is hidden; the contact form stays
  // available.
  copyIdButton->setVisible(!SettingsStore::GetPseudonym().isEmpty());
  RegisterClickListener(copyIdButton, CopyUserId);
  RegisterClickListener(faqButton, OpenContactForm);
}

void StartAppVersionView::Initialized() {
  // The base links the copy and contact buttons, so an override that left this call out would
  // leave them dead.
  StartSupportView::Initialized();
  RegisterClickListener(storeButton, OnStoreButrton);
  RegisterClickListener(skipButton, OnSkipButrton);
}

bool StartAppVersionPresenter::CanSkipUpdate() {
  // The account is tested first because `Account()` throws before a login. Without a login the
  // need cannot be judged, so skipping is not offered.
  return AppModel().Account && UpdateNeedOf(Account(), ApiRequestManager::AppVersion()) != UpdateNeed::Required;
}

Task<> StartAppVersionPresenter::Initialized() {
  // Hiding the button also protects `SkipUpdate`, which reads the login's result without testing
  // for it.
  view->skipButton->setVisible(CanSkipUpdate());
  view->infoText->SetText(Main().UpdateAndroidInfo);
  view->OnStoreButrton.Subscribe(this, [] { Opener::Open(GetStoreURL()); });
  view->OnSkipButrton.Subscribe(this, SkipUpdate);
  co_return;
}

void StartMaintenanceView::Initialized() {
  StartSupportView::Initialized();
  RegisterClickListener(clodeButton, OnCloseButrton);
}

Task<> StartMaintenancePresenter::Initialized() {
  view->description->SetText(GetText("StartMaintenanceDescription", AppModel().MaintenanceTime).trimmed());
  // Closing leads back to the start scene and not onward, so the user passes through the start
  // again.
  view->OnCloseButrton.Subscribe(this, [] { Main().ChangeScene(ScreenName::Start); });
  co_return;
}

void StartServiceEndedView::Initialized() {
  title->SetText(TITLE_TEXT);
  // Set directly and not through `GetText`, so this screen does not depend on the text table.
  description->SetText(DESCRIPTION_TEXT);
  linkButtonText->SetText(LINK_BUTTON_TEXT);
  RegisterClickListener(linkButton, OnLinkButrton);
}

Task<> StartServiceEndedPresenter::Initialized() {
  // The address is looked up at the click and not when the screen is set up.
  view->OnLinkButrton.Subscribe(this, [] { Opener::Open(LINK_URL.Get()); });
  co_return;
}

}  // namespace korvel::start
