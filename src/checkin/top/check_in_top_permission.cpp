// How the check-in top gets the permission to read the position. The phone's prompt and its settings pages pause the
// app, so each answer is read when the app resumes.

#include "app/main_scene_presenter.h"
#include "checkin/guides/walk_throughs.h"
#include "checkin/location/location_utility.h"
#include "checkin/top/check_in_top_presenter.h"
#include "checkin/top/notice_dialog.h"
#include "framework/device/log_utility.h"

namespace korvel::checkin {
namespace {

using TopPresenter = SouvenirCheckInTopDialogPresenter;
using NoticeType = SouvenirCheckInNoticeDialogAddendum::NoticeType;

// ShowNeedPermissionPopup waits this long twice, so its notice comes six frames after the call at
// the earliest.
constexpr int kSettleFrames = 3;

void LogOutcome(const QString& outcome) { LogUtility::Log("<color=yellow>  >> " + outcome + " << </color>"); }

// Whether the permission turns out to be there after all.
bool StartIfPermitted() {
  // Either sign is enough. The location service is started in here, so a caller that gets true has
  // nothing left to do.
  const bool isEnabled = LocationUtility::IsEnabled();
  if (!isEnabled && !LocationUtility::HasAndroidPermission()) return false;
  LogOutcome(isEnabled ? "許可(LocationUtility.IsEnabled=true)" : "許可(LocationUtility.HasAndroidPermission()=true)");
  Main().InitailizedLocationService();
  return true;
}

}  // namespace

void TopPresenter::CheckWalkThrough() {
  // A first-time user sees the walk-through before being asked for the permission; its callback
  // then takes the same path as for everyone else.
  if (SouvenirCheckInWalkThroughPopupPresenter::HasBeenSeen()) {
    CheckPermission();
    return;
  }
  DialogManager::ChangeScreen<SouvenirCheckInWalkThroughPopupPresenter>(
      {.Callback = [self = Shared(this)] { self->CheckPermission(); }});
}

// The order of the branches matters: success and the phone's own switch are settled first, then
// timeouts and other failures, and only what remains is a refusal by the user. That is split by
// whether the phone's prompt was shown, since its answer comes only with the next resume.
Task<> TopPresenter::CheckPermission() {
  co_await LocationUtility::CheckPermission();
  if (LocationUtility::IsLocation()) {
    LogOutcome("許可");
    Main().InitailizedLocationService();
  } else if (LocationUtility::IsDisableByDevice()) {
    LogOutcome("サービスがONになっていなかった");
    ShowNeedGPSOnPopup();
  } else if (LocationUtility::IsLocationTimeOut()) {
    // A timeout is only logged: no notice appears and the service is not started.
    LogOutcome("タイムアウト");
  } else if (!LocationUtility::IsDisableByUser()) {
    LogOutcome("失敗");
    co_await ShowNeedPermissionPopup();
  } else if (LocationUtility::IsRequestPermission()) {
    LogOutcome("パーミッション許可ダイアログを出したので自前版は出さない");
    // The prompt is already up, so the app's own notice waits until the user has answered it.
    co_await SelectedPermission();
  } else if (!StartIfPermitted()) {
    // Refused with no prompt shown. StartIfPermitted has looked once more by now, so the notice is
    // for a permission that is really absent.
    LogOutcome("選択肢無しで 拒否 られた");
    co_await ShowNeedPermissionPopup();
  }
}

Task<> TopPresenter::SelectedPermission() {
  co_await NextRaise(view, view->OnResumeEvent);
  // Both are needed for a yes: the request is still marked as made, and the position can now be
  // read.
  if (LocationUtility::IsRequestPermission() && LocationUtility::IsEnabled()) {
    LogUtility::Log("<color=yellow>許可 を選択した</color>");
    Main().InitailizedLocationService();
  } else {
    LogUtility::Log("<color=yellow>拒否 を選択した</color>");
    co_await ShowNeedPermissionPopup();
  }
}

Task<> TopPresenter::ShowNeedPermissionPopup() {
  // A resume during the first three frames clears the mark that a request was made. The
  // subscription ends after them, so later resumes leave the mark alone.
  const Subscription reset = view->OnResumeEvent.Subscribe(view, LocationUtility::ResetIsRequestPermission);
  co_await DelayFrames(kSettleFrames);
  reset.Cancel();
  co_await DelayFrames(kSettleFrames);
  // The permission may have come through during the wait, and the view may have gone. The
  // permission is tested first, so the service starts even when there is no view left to show a
  // notice over.
  if (StartIfPermitted() || !view) co_return;
  co_await DialogManager::ChangeScreen<SouvenirCheckInNoticeDialogPresenter>(
      {.Type = NoticeType::PermissionPlease,
       .Callback = LocationUtility::CanOpenSetting() ? VisitSetting(LocationUtility::OpenSetting) : Action()});
}

void TopPresenter::ShowNeedGPSOnPopup() {
  DialogManager::ChangeScreen<SouvenirCheckInNoticeDialogPresenter>(
      {.Type = NoticeType::GpsOff, .Callback = VisitSetting(LocationUtility::OpenLocationSetting)});
}

Action TopPresenter::VisitSetting(Action openSetting) {
  return [self = Shared(this), openSetting = std::move(openSetting)] {
    // Begins waiting for the resume before the settings page opens; the other way round, the
    // return from it could be missed.
    self->CheckPermissionAfterSetting();
    openSetting();
  };
}

Task<> TopPresenter::CheckPermissionAfterSetting() {
  co_await NextRaise(view, view->OnResumeEvent);
  // Looks once and stays quiet if the permission is still absent, so that the user does not get
  // the same notice straight after the settings.
  if (LocationPermissionAuthorized()) Main().InitailizedLocationService();
}

}  // namespace korvel::checkin
