#pragma once

#include <optional>

#include "platform/text/date_time.h"

namespace korvel::platform {

struct NotificationChannel {
  enum class Importance { Low = 2, Default = 3, High = 4 };

  QString id;
  QString name;
  QString description;
  Importance importance = Importance::Default;
};

struct LocalNotification {
  QString title;
  QString text;
  QString smallIcon;
  QString largeIcon;
  int number = 0;
  // By `WallClock`; a time that has passed fires at once.
  DateTime fireTime;
};

// Scheduled notifications outlast the run: one that fell due meanwhile is shown at the next start.
struct LocalNotifications {
  static void RegisterChannel(const NotificationChannel& channel);
  // Gives the notification's id, which is never used again, not even in a later run.
  static int Send(const LocalNotification& notification, const QString& channelId);
  static void CancelAllScheduled();
  static void CancelAllDisplayed();
  // The notification by which the user last opened the app in this run.
  static std::optional<int> TappedId();
};

// The push service, simulated: it records what it is told, and `Device::Set("push", link)` is a tapped push.
struct PushMessaging {
  static void Start(const QString& applicationId, const QString& credentialId);
  static void RequestDeviceToken(const QString& senderId);
  // Names the two payload entries that the link is made of.
  static void SetPayloadKeys(const QString& customKey, const QString& articleKey);
  static void SetTag(const QString& name, const QString& value);
  static void TrackEvent(const QString& name);

  static bool HasLink();
  // The link of the push that opened the app, handed out once; empty when none waits.
  static QString TakeLink();
};

}  // namespace korvel::platform
