/*
 * Puts one version check in front of the platform's permission calls, because Android grants
 * permissions at run time only from API level 23 on. Below that level, questions get a fixed
 * answer and requests do nothing.
 */
#include "framework/device/runtime_permission_helper.h"

#include "platform/device/system_services.h"

namespace korvel::framework {

bool RuntimePermissionHelper::IsAndroidMOrGreater() {
  constexpr int kAndroidM = 23;
  return DeviceInfo::SdkLevel() >= kAndroidM;
}

bool RuntimePermissionHelper::HasPermission(Permission permission) {
  return !IsAndroidMOrGreater() || Permissions::Has(permission);
}

bool RuntimePermissionHelper::ShouldShowRequestPermissionRationale(Permission permission) {
  return IsAndroidMOrGreater() && Permissions::ShouldShowRationale(permission);
}

void RuntimePermissionHelper::RequestPermission(Permission permission) {
  if (IsAndroidMOrGreater()) Permissions::Request(permission);
}

// Below level 23 this is false even if GPS is on, so false does not prove that it is off.
bool RuntimePermissionHelper::CheckGPSProvider() { return IsAndroidMOrGreater() && LocationService::IsGpsOn(); }

void RuntimePermissionHelper::OpenAppSetting() {
  if (IsAndroidMOrGreater()) Permissions::OpenAppSettings();
}

void RuntimePermissionHelper::OpenLocationSetting() {
  if (IsAndroidMOrGreater()) Permissions::OpenLocationSettings();
}

}  // namespace korvel::framework
