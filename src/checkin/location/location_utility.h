#pragma once

#include "framework/device/runtime_permission_helper.h"
#include "platform/async/task.h"

namespace korvel::checkin {

// What the last probe found.
enum class LocationState { STOP, CHECK, GET, TIMEOUT, FAILED, DISABLE_BY_USER, DISABLE_BY_DEVICE };

// The phone's position, and the permission to read it.
class LocationUtility {
 public:
  static constexpr Permission LocationPermission = Permission::Location;
  // The seconds that the location service is given to come up.
  static constexpr float TimeOutWaitMax = 20;

  // Finds out whether the position can be read, and asks for the permission when that is what is missing. It leaves the
  // location service stopped.
  static Task<> CheckPermission();
  static LocationState State() { return locationState_; }
  static bool IsLocationStop() { return State() == LocationState::STOP; }
  static bool IsLocation() { return State() == LocationState::GET; }
  static bool IsLocationTimeOut() { return State() == LocationState::TIMEOUT; }
  static bool IsDisableByUser() { return State() == LocationState::DISABLE_BY_USER; }
  static bool IsDisableByDevice() { return State() == LocationState::DISABLE_BY_DEVICE; }

  static void CheckAndroidPermission();
  // After a request: whether the phone is showing its prompt, whose answer is there when the app resumes.
  static bool IsRequestPermission() { return isRequestPermission_; }
  static void ResetIsRequestPermission() { isRequestPermission_ = false; }

  // The app has the permission, and the phone's location switch is on.
  static bool IsEnabled() { return LocationService::IsEnabledByUser(); }
  static bool HasAndroidPermission() { return RuntimePermissionHelper::HasPermission(LocationPermission); }
  static bool CheckAndroidGPSProvider() { return RuntimePermissionHelper::CheckGPSProvider(); }
  static bool CanOpenSetting() { return RuntimePermissionHelper::CanOpenAppSetting(); }
  static void OpenSetting() { RuntimePermissionHelper::OpenAppSetting(); }
  static void OpenLocationSetting() { RuntimePermissionHelper::OpenLocationSetting(); }

  // Does nothing unless `IsEnabled`.
  static void StartLocationService();
  // Ends when the service has come up or failed, or after `TimeOutWaitMax`.
  static Task<> InitializedLocationService(Owner owner);
  static bool IsLocationServiceStatusFailed();
  static Task<> StopLocationService(Owner owner);

  // The position changes only by `UpdateCurrentLocation`.
  static void UpdateCurrentLocation();
  static float Latitude() { return latitude_; }
  static float Longitude() { return longitude_; }

  // The metres between two points, by Hubeny's formula on the GRS80 ellipsoid.
  static double CalcDistance(double lat1, double lng1, double lat2, double lng2);

 private:
  static Task<> LocationStartWait();

  static inline LocationState locationState_ = LocationState::STOP;
  static inline bool isRequestPermission_ = false;
  static inline float latitude_ = 0;
  static inline float longitude_ = 0;
};

}  // namespace korvel::checkin
