#include "checkin/location/location_utility.h"

#include <cmath>
#include <numbers>

#include "api/settings_store.h"
#include "framework/device/log_utility.h"
#include "platform/async/waits.h"

namespace korvel::checkin {
namespace {

using Status = LocationService::Status;

// The semi-major axis in metres, and the first eccentricity squared.
constexpr double GRS80_A = 6378137.0;
constexpr double GRS80_E2 = 0.00669438002301188;

constexpr double deg2rad(double degrees) { return degrees * std::numbers::pi / 180; }

bool StatusIs(Status status) { return LocationService::GetStatus() == status; }

}  // namespace

Task<> LocationUtility::CheckPermission() {
  LogUtility::Log("<color=#FF00FF>Call CheckPermission</color>");
  locationState_ = LocationState::STOP;
  if (!IsEnabled()) {
    locationState_ = CheckAndroidGPSProvider() ? LocationState::DISABLE_BY_USER : LocationState::DISABLE_BY_DEVICE;
    if (IsDisableByUser()) CheckAndroidPermission();
    LogUtility::Log("Location disable by User");
    co_return;
  }
  locationState_ = LocationState::CHECK;
  LocationService::Start();
  LogUtility::Log("Location Start");
  co_await LocationStartWait();
  LocationService::Stop();
  LogUtility::Log("Location Stop");
}

Task<> LocationUtility::LocationStartWait() {
  co_await InitializedLocationService(Owner::Forever());
  if (StatusIs(Status::Running)) {
    locationState_ = LocationState::GET;
  } else if (StatusIs(Status::Initializing)) {
    locationState_ = LocationState::TIMEOUT;
    LogUtility::Log("Location Timed Out(Initializing)");
  } else if (StatusIs(Status::Failed)) {
    locationState_ = LocationState::FAILED;
    LogUtility::Log("Location Failed");
  }
}

void LocationUtility::CheckAndroidPermission() {
  constexpr auto kAskedBefore = SettingsStore::AgreementTypes::PositionPermission;
  LogUtility::Log("<color=#FF00FF>Call CheckAndroidPermission</color>");
  isRequestPermission_ = true;
  // The phone wants no rationale before the first request, nor after a refusal for good.
  if (!RuntimePermissionHelper::ShouldShowRequestPermissionRationale(LocationPermission)) {
    if (SettingsStore::isAgreement(kAskedBefore)) {
      LogUtility::Log("永続的にパーミッションが拒否されている");
      isRequestPermission_ = false;
    } else {
      SettingsStore::SetAgreement(true, kAskedBefore);
    }
  }
  RuntimePermissionHelper::RequestPermission(LocationPermission);
}

void LocationUtility::StartLocationService() {
  if (IsEnabled()) LocationService::Start();
}

Task<> LocationUtility::InitializedLocationService(Owner owner) {
  const double deadlineMs = FrameClock::Instance().NowMs() + TimeOutWaitMax * 1000;
  while (StatusIs(Status::Initializing) && FrameClock::Instance().NowMs() <= deadlineMs) co_await IdleDelay(owner, 0);
}

bool LocationUtility::IsLocationServiceStatusFailed() { return StatusIs(Status::Failed); }

Task<> LocationUtility::StopLocationService(Owner owner) {
  LocationService::Stop();
  return WaitUntil(std::move(owner), [] { return StatusIs(Status::Stopped); });
}

void LocationUtility::UpdateCurrentLocation() {
  const GeoPosition fix = LocationService::LastFix();
  latitude_ = static_cast<float>(fix.latitude);
  longitude_ = static_cast<float>(fix.longitude);
}

double LocationUtility::CalcDistance(double lat1, double lng1, double lat2, double lng2) {
  const double meanLatitude = deg2rad((lat1 + lat2) * 0.5);
  const double w = std::sqrt(1 - GRS80_E2 * std::pow(std::sin(meanLatitude), 2));
  const double meridianRadius = GRS80_A * (1 - GRS80_E2) / std::pow(w, 3);
  const double primeVerticalRadius = GRS80_A / w;
  return std::hypot(deg2rad(lat1 - lat2) * meridianRadius,
                    std::cos(meanLatitude) * deg2rad(lng1 - lng2) * primeVerticalRadius);
}

}  // namespace korvel::checkin
