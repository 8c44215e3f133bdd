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

// The phone's clipboard, which holds what the app, the user and the web views' own documents put there.
struct Clipboard {
  // What a copy or a cut of a web view's own document has the engine write: its plain text and its markup, either of
  // which may be empty.
  struct OwnCopy {
    QString text;
    QString html;
  };

  static void SetText(const QString& text);
  // From now on, a write of the engine stands only where it is exactly what a `NoteOwnCopy` told before it, and is
  // undone for good as it comes otherwise; where a copy is told after its write, the app writes what it told. What
  // `SetText`, a copy from a field of the app and another program write stand.
  static void Guard();
  // A web view's own document copies or cuts, and the engine writes `copy` for it, after this or before; a copy that
  // writes nothing vouches for no write.
  static void NoteOwnCopy(const OwnCopy& copy);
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
