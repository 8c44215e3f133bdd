/*
 * Asks the desktop's notification server over the session bus to show and close notifications,
 * without blocking for its answers. The reply to a "Notify" call brings the id that the server
 * chose, which is stored with the app's own id. When the server later signals an action, that
 * table leads back to the app's id, which `tapped` then carries.
 */
#include "platform/device/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace korvel::platform::detail {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
// In the notification protocol, -1 leaves the time on screen to the server, and 0 keeps the
// notification until it is dismissed.
constexpr int kServersTimeout = -1;
constexpr int kNoTimeout = 0;

QDBusPendingCall Call(const QString& method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  message.setArguments(arguments);
  return QDBusConnection::sessionBus().asyncCall(message);
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
  QDBusConnection::sessionBus().connect(kService, kPath, kService, "ActionInvoked", this,
                                        SLOT(OnActionInvoked(uint, QString)));
}

void DesktopNotifier::Show(int id, const LocalNotification& notification, NotificationChannel::Importance importance) {
  if (!QDBusConnection::sessionBus().isConnected()) return;
  const int timeout = importance == NotificationChannel::Importance::High ? kNoTimeout : kServersTimeout;
  // Servers read the body as markup.
  const QVariantList arguments{"Korvel",
                               0U,
                               "appointment-soon",
                               notification.title,
                               notification.text.toHtmlEscaped(),
                               QStringList{"default", "開く"},
                               QVariantMap(),
                               timeout};
  // The watcher belongs to this object, which is also the connection's context, so no reply is
  // handled after its destruction.
  auto* watcher = new QDBusPendingCallWatcher(Call("Notify", arguments), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, watcher] {
    // A failed call, such as one that finds no server, stores nothing.
    if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) shown_.insert(reply.value(), id);
    watcher->deleteLater();
  });
}

void DesktopNotifier::CloseAll() {
  // The table is emptied before the calls go out, so a late action on one of these notifications
  // is ignored.
  for (const uint desktopId : std::exchange(shown_, {}).keys()) Call("CloseNotification", {desktopId});
}

void DesktopNotifier::OnActionInvoked(uint desktopId, const QString& /*action*/) {
  // The signal can also concern another program's notification, whose id is not in the table. The
  // action's name is not needed, as "default" is the only one offered.
  if (shown_.contains(desktopId)) Q_EMIT tapped(shown_[desktopId]);
}

}  // namespace korvel::platform::detail
