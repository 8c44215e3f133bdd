#pragma once

#include <functional>

#include "framework/screens/singleton.h"
#include "platform/async/task.h"

namespace korvel::framework {

// Takes the audio focus from other apps, and holds back the app's own sound while another has it.
class ExternalAudioService : public Pinned, public TaggedSceneSingleton<ExternalAudioService> {
 public:
  struct AudioFocusListener {
    bool HasAudioFocus = true;

    void onAudioFocusChange(int focus) { HasAudioFocus = focus >= 0; }
  };

  void Initialized();
  void MuteExternal();

 private:
  bool initialized_ = false;
  AudioFocusListener focusListener_;
};

// This platform does not report screen captures, so there is nothing to watch.
class AlertCapturedService : public Pinned, public TaggedSceneSingleton<AlertCapturedService> {
 public:
  void Initialize() {}
};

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
