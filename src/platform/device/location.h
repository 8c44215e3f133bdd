#pragma once

#include "platform/base.h"

namespace korvel::platform {

enum class Permission { Location, Notifications };

// The prompt and the settings pages cover the app: it is paused, and finds the answer when it resumes.
struct Permissions {
  static bool Has(Permission permission);
  // True after a refusal, unless the user chose not to be asked again.
  static bool ShouldShowRationale(Permission permission);
  // Prompts on the next frame, unless it is granted or refused for good.
  static void Request(Permission permission);
  static void OpenAppSettings();
  static void OpenLocationSettings();
};

struct GeoPosition {
  double latitude = 0;
  double longitude = 0;
};

// The configured position (`device.latitude` and `device.longitude`); with `device.host-positioning`, the host's own
// from its first fix on.
struct LocationService {
  enum class Status { Stopped, Initializing, Running, Failed };

  static bool IsGpsOn();
  // The app has the permission and the phone's location switch is on.
  static bool IsEnabledByUser();
  // Starts and stops are not counted: one `Stop` ends it for every user.
  static void Start();
  static void Stop();
  static Status GetStatus();
  // Follows the phone while the service runs; 0, 0 before the first fix.
  static GeoPosition LastFix();
};

}  // namespace korvel::platform
