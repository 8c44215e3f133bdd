#pragma once

#include <QHash>
#include <QObject>

#include "platform/device/notifications.h"

namespace korvel::platform::detail {

// Shows notifications on the desktop, over D-Bus. Without a notification server it does nothing.
class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  DesktopNotifier();

  void Show(int id, const LocalNotification& notification, NotificationChannel::Importance importance);
  void CloseAll();

 Q_SIGNALS:
  void tapped(int id);

 private:
  Q_SLOT void OnActionInvoked(uint desktopId, const QString& action);

  // The app's ids by the desktop's.
  QHash<uint, int> shown_;
};

}  // namespace korvel::platform::detail
