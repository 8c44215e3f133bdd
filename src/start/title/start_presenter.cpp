/*
 * Takes a run from the splash to the screen that follows it. The end of the splash raises the
 * view's event, which starts the login. The login puts the account and the first feed page into
 * the shared models, and the choice of the next screen then reads that account, so the two steps
 * cannot change places. A login that throws arms the screen button for another run, while an
 * account that may not enter ends the run with no retry.
 */
#include "start/title/start_presenter.h"

#include "api/api_request_manager.h"
#include "api/assets_load_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "framework/screens/android_back_key.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/red_mark_manager.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"
#include "start/agreement/start_agreement.h"
#include "start/routing.h"
#include "start/stops/start_stops.h"
#include "start/title/title_rules.h"

namespace korvel::start {
namespace {

void KeepAccount(const AccountsLoginResultData& account) {
  AppModel().Account = std::make_shared<AccountsLoginResultData>(account);
  AppModel().User = account.user;
  SettingsStore::SetTutorialFlag(account.is_tutorial ? 1 : 0);
  SettingsStore::SetVisibleToUserId(account.user->pseudonym, account.user->display_id);
}

void KeepFirstFeedPage(const HomesArticlesRequestData& feed) {
  Main().SetFooterTessilsNoteNew(RedMarkManager::Ensure().Check(RedMarkType::TessilsNoteNew));
  Main().SetNewEventsIdFooterEventsButton(SettingsStore::IsNewEventId(feed.result.event_id));
  AppModel().SetHomesArticles(std::make_shared<HomesArticlesRequestData>(feed));
}

bool ShowUpdatePopupWhenNotLatest() { return Main().UpdateShowAndroid; }

// An optional update counts only while `UpdateShowAndroid` is set; a required one counts
// regardless.
bool IsUpdateRequired() {
  const UpdateNeed need = UpdateNeedOf(Account(), ApiRequestManager::AppVersion(), SettingsStore::SkipVersion());
  return need == UpdateNeed::Required || (need == UpdateNeed::Optional && ShowUpdatePopupWhenNotLatest());
}

// Also withdraws the stored agreement, so that the routing shows the terms again.
bool IsTermOfServiceRequired() {
  if (!HasNewerTerms(Account())) return false;
  SettingsStore::ClearTutorialOrvixAgreement();
  return true;
}

// Tells the user, before the login, what became of the stored settings. False when the start may not go on: it would
// make a new account in place of the one that cannot be read. A storage that refuses is told first, here, since the
// login's change of screen would take the message away.
Task<bool> AllowsLogin() {
  if (Storage::IsRefusing()) co_await AssetsLoadManager::TellStorageRefuses();
  const SettingsStore::Trouble trouble = SettingsStore::TakeTrouble();
  if (trouble == SettingsStore::Trouble::None) co_return true;
  LoadingService::Instance().EndForceLoading();
  // With the account already lost, a new one would replace nothing, so the login may follow the
  // message.
  if (trouble == SettingsStore::Trouble::AccountLost) {
    co_await ShowMessage(GetText("StartSettingsLostTitle"), GetText("StartSettingsLostMessage"));
    co_return true;
  }
  co_await ShowMessage(GetText("StartSettingsUnreadableTitle"), GetText("StartSettingsUnreadableMessage"));
  co_return false;
}

void FetchHomeData() {
  Main().InitializedPushService(false);
  if (checkin::LocationPermissionAuthorized()) Main().InitailizedLocationService();
  Main().ChangeScene(ScreenName::Home);
}

}  // namespace

Task<> OpenStart() { return Main().ChangeScreen<StartPresenter>(); }

Task<> StartPresenter::Initialized() {
  if (!SettingsStore::GetTutorialFlag()) view->background = AppModel().GetBackGroundColor();
  Main().InitializeModelData();
  view->OnEndSplash.Subscribe(this, &StartPresenter::StartTutorial);
  BackKeyStack().ClearBackButtonList();
  co_return;
}

Task<> StartPresenter::InitializedScreen() {
  const bool hasKeyVisual = co_await LoadKeyVisual();
  view->SetActiveTitleKeyVisual(hasKeyVisual);
  co_await BaseScenePresenter::InitializedScreen();
  // Once home has been reached, the splash no longer ends by itself, so a return to the title does
  // not log in again without a tap.
  if (Main().IsSceneArrivedHome()) view->ClearSplashEvents();
}

Task<bool> StartPresenter::LoadKeyVisual() {
  const QString keyVisual = AppModel().GetTitleImage();
  const QString logo = AppModel().GetLogoImage();
  if (SettingsStore::GetTutorialFlag() || keyVisual.isEmpty() || logo.isEmpty()) co_return false;
  // Not waited for: of the two pictures, the logo alone decides whether the key visual is shown.
  view->LoadTitleImage(keyVisual);
  if (!co_await view->LoadLogoImage(logo)) co_return false;
  // Marked only now, so a key visual whose logo came too late stays in the rotation.
  TitleImageModel::MarkShown(keyVisual);
  co_return true;
}

Task<> StartPresenter::StartTutorial() {
  // No tap may skip a scene or start a second login while this one runs.
  view->ClearButtonEvents();
  ScopeGuard offerRetry([this] { view->ListenForTap([this] { StartTutorial(); }); });
  if (co_await Within(view, StartLogin())) co_await LeaveTitle();
  // Reached after a refused account too: the retry is for a login or a change of screen that
  // threw.
  offerRetry.Dismiss();
}

Task<bool> StartPresenter::StartLogin() {
  mypage::ClearRankUpEffectData();
  AppModel().hasAskedForRankReset = false;
  if (!co_await AllowsLogin()) throw HandledError("the stored settings cannot be read");
  const auto login = co_await Api().Login();
  // Unlocked before the result is looked at, so that a failed login does not leave the back key
  // locked.
  AndroidBackKey::LockBackKey = false;
  if (!login) throw HandledError("the login failed");
  Main().SetTessilsNoteUI();

  const int status = login->result_status;
  if (status == ApiResultStatus::LOCK_ACCOUNT) {
    LogUtility::Log("StartLogin Account is BAN");
    co_return false;
  }
  if (status == ApiResultStatus::GUID_NOT_EXIST || status == ApiResultStatus::ACCOUNT_DELETE_REQUEST) {
    co_await ShowWithdrawalDialog(GetText("MyPageContactAddMessage"));
    co_return false;
  }
  RequireAccepted(status);

  // Kept before the feed is asked for: if that request throws, the account stays in the model and
  // the retry logs in afresh.
  KeepAccount(login->result);
  KeepFirstFeedPage(co_await Accepted(
      Api().Request<HomesArticlesRequestData>(ApiPaths::HomesGetArticlesByDate, {}, {.noLoading = true})));
  co_return true;
}

Task<> StartPresenter::LeaveTitle() {
  const bool mustUpdate = IsUpdateRequired();
  // The order of the tests matters: `IsTermOfServiceRequired` can clear the stored agreement, so
  // it must not run when an update comes first, and a tutorial account goes to the same place
  // without it.
  const bool mustAgree = !mustUpdate && (Account().is_tutorial || IsTermOfServiceRequired());
  if (!mustUpdate && !mustAgree && !NeedsConsent()) {
    FetchHomeData();
    return Completed();
  }
  LoadingService::Instance().EndForceLoading();
  if (mustUpdate) return OpenStartAppVersion();
  return mustAgree ? NextTutorialPresenter() : Main().ChangeScreen<StartAgreementExplanationPresenter>();
}

}  // namespace korvel::start
