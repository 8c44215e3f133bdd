#pragma once

#include <functional>

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::framework {

struct VibrationUtility {
  // These two do nothing on a phone without a vibrator.
  static void ShortVibrate();
  static void LongVibrate();
  static void Vibrate(qint64 milliseconds);
};

struct ReviewClient {
  // Shows the store's review sheet if the store offers it.
  static Task<> ReviewTheApp();
};

// Tracking authorisation, which this platform does not ask for.
struct ATTUtility {
  static constexpr int ATTrackingManagerAuthorizationStatusNotIOS14 = -1;
  static constexpr int ATTrackingManagerAuthorizationStatusNotDetermined = 0;
  static constexpr int ATTrackingManagerAuthorizationStatusRestricted = 1;
  static constexpr int ATTrackingManagerAuthorizationStatusDenied = 2;
  static constexpr int ATTrackingManagerAuthorizationStatusAuthorized = 3;

  static int GetTrackingAuthorizationStatus() { return ATTrackingManagerAuthorizationStatusNotIOS14; }
  static void RequestTrackingAuthorization(const std::function<void(int)>& onComplete) {
    if (onComplete) onComplete(ATTrackingManagerAuthorizationStatusNotDetermined);
  }
};

struct SmartBeatService {
  bool IsInitialize = false;
};

}  // namespace korvel::framework
