/*
 * Shows the help dialog, the info popup and the loading overlay. Help and info open through their
 * presenters, while the overlay is forced on for a limited time.
 */
#include "drive/samples.h"
#include "framework/services/help/common_help.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/popups/info_popup_dialog.h"

namespace korvel::drive {
namespace {

Task<> OpenHelp(int helpImageId) {
  return DialogManager::ChangeScreen<CommonHelpPresenter>(
      {.HelpType = HelpType::SouvenirCheckIn, .HelpImageId = helpImageId});
}

Task<> ShowOverlay(LoadingType type) {
  // The overlay lasts as long as this guard, so it needs a name: an unnamed one would end at once,
  // before the delay.
  const ScopeGuard overlay = ForceLoading(type);
  // Only the download type gets a ratio, set to 42 percent.
  if (type == LoadingType::Downloading) LoadingService::Instance().SetGageRatio(0.42);
  co_await IdleDelay(&LoadingService::Instance(), 3000);
}

const Samples kSamples{
    {"CommonHelpView", [] { return OpenHelp(1); }},
    {"CommonHelpView/single", [] { return OpenHelp(2); }},
    {"InfoPopupDialogView", [] { return DialogManager::ChangeScreen<InfoPopupDialogPresenter>({.id = 1}); }},
    {"LoadingService", [] { return ShowOverlay(LoadingType::Connecting); }},
    {"LoadingService/downloading", [] { return ShowOverlay(LoadingType::Downloading); }},
};

}  // namespace
}  // namespace korvel::drive
