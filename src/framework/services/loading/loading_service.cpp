/*
 * Drives the loading overlay: a panel that blocks taps, and the visible panel that follows it at
 * once or after a delay. A delayed start waits on pendingStart_, which each new start and each
 * effective end renews. The free functions wrap the paired calls in guards, so that leaving a
 * scope undoes the state.
 */
#include "framework/services/loading/loading_service.h"

#include "platform/text/format.h"

namespace korvel::framework {
namespace {

// The guard may outlive the overlay, and a part of the app may run without one.
ScopeGuard Hold(const std::function<void(LoadingService&)>& begin, std::function<void(LoadingService&)> end) {
  // Without an overlay the guard is empty and neither function runs.
  const Ref<LoadingService> service = LoadingService::Find();
  if (!service) return {};
  begin(*service);
  return ScopeGuard([service, end = std::move(end)] { end(*service); });
}

}  // namespace

void LoadingService::Initialize() {
  if (!std::exchange(isInitialize_, true)) qDebug().noquote() << "LoadingService : Initialize" << objectName();
}

void LoadingService::StartLoading(LoadingType type) {
  transparentPanel->setVisible(true);
  // Drops a delayed start that is still waiting, so only the latest type gets shown.
  pendingStart_.Renew();
  if (isForceLoading_) {
    Show(type);
  } else {
    ShowLater(type);
  }
}

void LoadingService::EndLoading() {
  if (isForceLoading_) return;
  // A request that ends after 0.4 seconds of a 1 second delay cancels its panel here; otherwise
  // the panel would come up with nothing left to close it.
  pendingStart_.Renew();
  transparentPanel->setVisible(false);
  panel->setVisible(false);
}

void LoadingService::StartForceLoading(LoadingType type) {
  // Set first, because StartLoading reads it to skip the delay.
  isForceLoading_ = true;
  StartLoading(type);
}

void LoadingService::EndForceLoading() {
  // Cleared first, because EndLoading returns early while it is set.
  isForceLoading_ = false;
  EndLoading();
}

// The cast cuts off the fraction, so 0.999 shows as 99%.
void LoadingService::SetGageRatio(double ratio) { ratioText = Format("{0}%", static_cast<int>(ratio * 100)); }

void LoadingService::SetIsHideTUMI(bool hide) {
  isHideTUMI_ = hide;
  objTumi->setVisible(!hide);
}

void LoadingService::SetIsHideLoading(bool hide) {
  isHideLoading_ = hide;
  objTumi->setVisible(!IsHideTUMI());
  // Only hiding touches the panel. Clearing the flag does not bring it back; the next Show does.
  if (hide) panel->setVisible(false);
}

void LoadingService::Show(LoadingType type) {
  const bool downloading = type == LoadingType::Downloading;
  title = downloading ? "Downloading..." : "";
  ratioText = downloading ? "0%" : "";
  objTumi->setVisible(!IsHideTUMI());
  panel->setVisible(!isHideLoading_);
}

Task<> LoadingService::ShowLater(LoadingType type) {
  co_await Delay(pendingStart_, delayTime * 1000);
  // The hide flags are read after the wait, so a change made during the delay still counts.
  Show(type);
}

ScopeGuard ForceLoading(LoadingType type) {
  return Hold([type](LoadingService& service) { service.StartForceLoading(type); }, &LoadingService::EndForceLoading);
}

ScopeGuard HideLoading() {
  return Hold([](LoadingService& service) { service.SetIsHideLoading(true); },
              [](LoadingService& service) { service.SetIsHideLoading(false); });
}

ScopeGuard HideMascot() {
  return Hold([](LoadingService& service) { service.SetIsHideTUMI(true); },
              [](LoadingService& service) { service.SetIsHideTUMI(false); });
}

}  // namespace korvel::framework
