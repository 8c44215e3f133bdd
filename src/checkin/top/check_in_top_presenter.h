#pragma once

#include "checkin/top/check_in_top_view.h"
#include "contracts/checkin.h"
#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::checkin {

struct SouvenirTopAddendum : IAddendum {
  SouvenirHomeRequestData reqData;
  // Awaited by the back button.
  AsyncAction onBackAction;
};

// The home of the check-ins. Opening it is also when the app asks for the location and starts the geofence.
class SouvenirCheckInTopDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInTopDialogView, SouvenirTopAddendum> {
 public:
  static Task<SouvenirTopAddendum> FetchCheckInHomeData();

  Task<> Initialized() override;
  // Everything but the banner.
  Task<> ReloadView();

 private:
  const SouvenirHomeResultData& Home() const { return addendum->reqData.result; }
  void ShowHome();
  Task<> OnClickBackButton();

  Task<> OpenAreaDetail(int areaID);
  Task<> OpenLimitedAreaDetail();
  void OpenCollection(SouvenirAddendum collection);
  void OpenMemoryList() const;
  void OnClickPresent() const;
  void OnClickLogButton() const;

  // The permission.
  void CheckWalkThrough();
  Task<> CheckPermission();
  Task<> SelectedPermission();
  Task<> ShowNeedPermissionPopup();
  void ShowNeedGPSOnPopup();
  // A notice's callback, which opens a settings page and looks again when the user returns from it.
  Action VisitSetting(Action openSetting);
  Task<> CheckPermissionAfterSetting();

  // The banner.
  void InitBanner();
  void OnClickCloseBannerButton() const;
  Task<> OnClickBanner();
  // False when the server has refused what the banner leads to.
  Task<bool> FollowBanner(HomesBanner banner);
  Task<> ConfirmOpenWebBrowser(HomesBanner banner);
};

}  // namespace korvel::checkin
