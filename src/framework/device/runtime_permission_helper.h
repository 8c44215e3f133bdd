#pragma once

#include "framework/base.h"
#include "platform/device/location.h"

namespace korvel::framework {

// Permissions as each Android version has them: before 6.0 all are granted and nothing can be asked or opened.
struct RuntimePermissionHelper {
  static bool IsAndroidMOrGreater();

  static bool HasPermission(Permission permission);
  static bool ShouldShowRequestPermissionRationale(Permission permission);
  static void RequestPermission(Permission permission);
  static bool CheckGPSProvider();

  static bool CanOpenAppSetting() { return IsAndroidMOrGreater(); }
  static void OpenAppSetting();
  static void OpenLocationSetting();
};

}  // namespace korvel::framework
