#pragma once

#include <map>
#include <vector>

#include "platform/async/lifetime.h"
#include "platform/device/notifications.h"

namespace korvel::platform::detail {

class DesktopNotifier;
struct DeviceState;

// The phone's scheduled and displayed notifications.
class NotificationTray {
 public:
  explicit NotificationTray(DeviceState& state);
  ~NotificationTray();

  void Register(const NotificationChannel& channel) { channels_[channel.id] = channel; }
  int Schedule(const LocalNotification& notification, const QString& channelId);
  void Cancel(bool displayed);
  // Taps the displayed notification with that id or a text that contains `which`; false when there is none.
  bool Tap(const QString& which);
  std::optional<int> TappedId();

 private:
  struct Entry {
    int id = 0;
    QString channelId;
    LocalNotification content;
    bool displayed = false;
  };

  void ShowDue();
  void ShowOnDesktop(const Entry& entry);
  void Save();

  DeviceState& state_;
  std::map<QString, NotificationChannel> channels_;
  std::vector<Entry> entries_;
  std::optional<int> tappedId_;
  std::unique_ptr<DesktopNotifier> desktop_;
  Lifetime lifetime_;
};

}  // namespace korvel::platform::detail
