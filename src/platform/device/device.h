#pragma once

#include <QStringList>
#include <memory>

#include "platform/async/event.h"

namespace korvel::platform {

namespace detail {
struct DeviceState;
}

// The simulated phone. The app reaches it through the facilities in this folder (`WallClock`, `Opener`, ...); the
// driver and tests set it up and read what it was asked. The newest one is in use; without one, the facilities share a
// blank, isolated phone.
class Device {
 public:
  struct Options {
    // Where the phone keeps its identity, permissions and notifications; empty keeps nothing.
    QString dataDirectory;
    // Nothing leaves the process: no browser, clipboard, desktop notification, positioning or sound.
    bool isolated = true;
  };

  Device() : Device(Options{}) {}
  explicit Device(const Options& options);
  ~Device();
  static Device& Instance();

  bool IsIsolated() const;
  // Where the app may keep files of its own.
  QString DataDirectory() const;
  // Writes what the phone keeps (its id, the tray) when a full storage refused it, once it has room.
  void KeepUnsaved();

  // Throws an `Error` that names the key when it or its value is bad. Keys marked * last across restarts; those
  // marked + last until the app has read them, so they can be what starts it.
  //
  //   clock              2025/06/02 12:00:00
  //   position *         35.6812,139.7671
  //   gps *              on | off
  //   positioning        ok | fail | stall           how the location service comes up
  //   permission *       ask | granted | denied | blocked           for location; blocked is "do not ask again"
  //   notifications *    ask | granted | denied | blocked           granted from the start when isolated
  //   notification-tap + a displayed notification's id or a part of its text
  //   push +             articleId/1//pushId/x
  //   deep-link +        scheme://anything
  //   tracking *         on | off
  //   sdk                33
  //   audio-focus        gain | loss
  //   vibrator           on | off
  //   review             ok | fail
  //   brightness         0.5
  //   status-bar         its height, in layout units like the next two
  //   safe-area          TOP,BOTTOM
  //   keyboard           its height; 0 hides it
  void Set(const QString& key, const QString& value);

  // What the phone was asked, oldest first. Each line is one of:
  //
  //   browser URL         tab URL            refused URL        clipboard TEXT       share TEXT [URL]
  //   dialog MESSAGE      picker MOMENT      permission NAME    settings app|location
  //   channel ID          scheduled yyyy/MM/dd HH:mm:ss TITLE TEXT                   notification TITLE TEXT
  //   cancel scheduled|displayed             push start|token|keys ...               push tag NAME=VALUE
  //   push event NAME     review             vibrate MS         brightness VALUE     audio-focus
  //   status-bar shown|hidden                orientation portrait|auto               quit
  //
  // "clipboard TEXT" is what the app writes and, on an isolated phone, each copy of a web view or a field as it comes
  // onto the clipboard: its plain text, or its markup where it has none.
  const QStringList& Record() const;
  // Whether a line of the record contains `text`.
  bool Saw(const QString& text) const;
  void ClearRecord();

 private:
  friend struct detail::DeviceState;
  std::unique_ptr<detail::DeviceState> state_;
  Device* outer_;
};

}  // namespace korvel::platform
