#pragma once

#include <optional>

#include "platform/async/event.h"
#include "platform/async/task.h"

namespace korvel::platform {

struct DeviceInfo {
  struct Advertising {
    QString id;
    bool trackingEnabled = false;
  };

  static QString PlatformName() { return "Android"; }
  static QString Model();
  static QString OperatingSystem();
  static int SdkLevel();
  // The bytes of memory that the app holds.
  static qint64 MemoryInUse();
  // Stays the same for as long as the data directory does.
  static QString UniqueId();
  // Answers on the next frame.
  static Task<Advertising> RequestAdvertisingId();
};

// Escape, caught ahead of every web view and input field. Holding it down is one press.
struct BackKey {
  static Event<>& OnPressed();
  // Until `owner` ends, presses go to `handler` in place of `OnPressed`; the newest such handler wins.
  static void Intercept(const Owner& owner, std::function<void()> handler);
};

struct AppLife {
  // Ends the event loop; an isolated phone only records it.
  static void Quit();
  // Sends the app to the background and brings it back: the scene's `OnFocus` and `OnPause`, in a phone's order.
  static void Pause();
  static void Resume();
};

// The phone's clipboard. The web views' documents copy onto it as the engine lets them.
struct Clipboard {
  static void SetText(const QString& text);
};

// The last link of the app's own scheme that opened or resumed it.
struct DeepLink {
  QString scheme;
  // Everything after the first colon.
  QString specificPart;

  static std::optional<DeepLink> Last();
};

struct StoreReview {
  // False when the store cannot offer its review sheet.
  static Task<bool> RequestFlow();
  static void LaunchFlow();
};

struct Vibrator {
  static bool IsSupported();
  static void Vibrate(qint64 milliseconds);
};

struct AudioFocus {
  // Silences other apps.
  static void Request();
  // After `Request`: positive when the app gains the focus, negative when it loses it.
  static Event<int>& OnChanged();
  // Whether all of the app's own sound is held back.
  static Observed<bool>& OutputPaused();
};

}  // namespace korvel::platform
