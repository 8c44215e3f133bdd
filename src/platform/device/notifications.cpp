/*
 * Keeps the phone's notifications in a list that is stored with the device state, and answers the
 * app's calls for local and push messages. A notification enters the list as scheduled; a check on
 * every frame turns it to displayed once its time has come, or drops it where the permission is
 * missing. A tap, from the desktop or by `Tap`, only remembers the id, which the app then asks
 * for. The push half only notes what it is told, apart from the waiting link.
 */
#include "platform/device/notifications.h"

#include <QJsonArray>
#include <QQuickWindow>

#include "platform/async/waits.h"
#include "platform/device/desktop_notifier.h"
#include "platform/device/device_state.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"

namespace korvel::platform {
namespace {

constexpr auto kEntriesKey = "tray";
constexpr auto kLastIdKey = "last-notification";
constexpr auto kTappedKey = "tapped-notification";

detail::DeviceState& State() { return detail::DeviceState::Current(); }

// A minimised window resumes the app by itself as it is restored.
void BringAppForward() {
  QQuickWindow& window = Scene::Instance().Window();
  if (window.windowState() == Qt::WindowMinimized) {
    window.showNormal();
  } else {
    // A window that is not minimised gets no resume from being raised, so the pair is made by
    // hand.
    AppLife::Pause();
    AppLife::Resume();
  }
  window.requestActivate();
}

}  // namespace

namespace detail {

NotificationTray::NotificationTray(DeviceState& state) : state_(state) {
  for (const QJsonValue entry : state.Kept(kEntriesKey).toArray()) {
    // Icons and number are not among the stored fields, so an entry from an earlier run has their
    // defaults.
    const LocalNotification content{.title = entry["title"].toString(),
                                    .text = entry["text"].toString(),
                                    .fireTime = DateTime::FromUnixMilliseconds(entry["at"].toInteger())};
    entries_.push_back({entry["id"].toInt(), entry["channel"].toString(), content, entry["displayed"].toBool()});
  }
  if (const QJsonValue tapped = state.Kept(kTappedKey); tapped.isDouble()) tappedId_ = tapped.toInt();
  // The callback holds `this`, so it is tied to `lifetime_`, the member declared last and
  // therefore destroyed first.
  EveryFrame(lifetime_, [this] { ShowDue(); });
}

// Defined here because `DesktopNotifier` is only declared in the header, and the `unique_ptr`
// needs the whole type to delete it.
NotificationTray::~NotificationTray() = default;

int NotificationTray::Schedule(const LocalNotification& notification, const QString& channelId) {
  // The counter is stored apart from the entries, so cancelling does not free an id: after 1, 2
  // and 3 are cancelled the next is 4. With nothing stored yet, the first is 1.
  const int id = state_.Kept(kLastIdKey).toInt() + 1;
  state_.Keep(kLastIdKey, id);
  entries_.push_back({id, channelId, notification});
  Save();
  return id;
}

void NotificationTray::Cancel(bool displayed) {
  std::erase_if(entries_, [displayed](const Entry& entry) { return entry.displayed == displayed; });
  // Scheduled entries have not reached the desktop, and the notifier exists only once something
  // was shown there.
  if (displayed && desktop_) desktop_->CloseAll();
  Save();
}

bool NotificationTray::Tap(const QString& which) {
  const auto id = ParseInt(which);
  const auto entry = std::ranges::find_if(entries_, [&](const Entry& entry) {
    // A number is matched against ids alone, never searched for in the texts; otherwise the
    // earliest scheduled match wins. The title is not looked at.
    return entry.displayed && (id ? entry.id == id : entry.content.text.contains(which));
  });
  if (entry == entries_.end()) return false;
  tappedId_ = entry->id;
  state_.Keep(kTappedKey, entry->id);
  return true;
}

std::optional<int> NotificationTray::TappedId() {
  // Only the stored copy is dropped: later calls in this run still give the id, while the next run
  // starts without it. A tap that was never asked for stays stored until then.
  state_.Keep(kTappedKey, QJsonValue::Undefined);
  return tappedId_;
}

void NotificationTray::ShowDue() {
  // One reading of the clock serves all the passes below, so they agree on which entries are due.
  const auto isDue = [now = state_.Now()](const Entry& entry) {
    return !entry.displayed && entry.content.fireTime <= now;
  };
  // This runs on every frame; without the early return the whole list would be stored each time.
  if (std::ranges::none_of(entries_, isDue)) return;
  // Without the permission, due entries are lost rather than held back until it is granted; the
  // loop then finds none.
  if (state_.grants[Permission::Notifications] != Grant::Granted) std::erase_if(entries_, isDue);
  for (Entry& entry : entries_) {
    if (!isDue(entry)) continue;
    entry.displayed = true;
    state_.Note(Format("notification {0} {1}", entry.content.title, entry.content.text));
    if (!state_.options.isolated) ShowOnDesktop(entry);
  }
  Save();
}

void NotificationTray::ShowOnDesktop(const Entry& entry) {
  if (!desktop_) {
    desktop_ = std::make_unique<DesktopNotifier>();
    QObject::connect(desktop_.get(), &DesktopNotifier::tapped, [this](int id) {
      // An entry cancelled meanwhile is not found, and the app stays where it is. The rest is
      // posted to the frame clock instead of running inside the notifier's signal.
      if (Tap(QString::number(id))) FrameClock::Instance().Post(BringAppForward);
    });
  }
  // Channels are not stored, so an id not registered in this run gets a new entry here, with the
  // default importance.
  desktop_->Show(entry.id, entry.content, channels_[entry.channelId].importance);
}

void NotificationTray::Save() {
  QJsonArray stored;
  for (const Entry& entry : entries_) {
    stored << QJsonObject{{"id", entry.id},
                          {"channel", entry.channelId},
                          {"title", entry.content.title},
                          {"text", entry.content.text},
                          {"at", entry.content.fireTime.ToUnixMilliseconds()},
                          {"displayed", entry.displayed}};
  }
  state_.Keep(kEntriesKey, stored);
}

}  // namespace detail

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  State().Note("channel " + channel.id);
  State().tray->Register(channel);
}

int LocalNotifications::Send(const LocalNotification& notification, const QString& channelId) {
  State().Note(
      Format("scheduled {0} {1} {2}", notification.fireTime.ToString(), notification.title, notification.text));
  return State().tray->Schedule(notification, channelId);
}

void LocalNotifications::CancelAllScheduled() {
  State().Note("cancel scheduled");
  State().tray->Cancel(false);
}

void LocalNotifications::CancelAllDisplayed() {
  State().Note("cancel displayed");
  State().tray->Cancel(true);
}

std::optional<int> LocalNotifications::TappedId() { return State().tray->TappedId(); }

void PushMessaging::Start(const QString& applicationId, const QString& /*credentialId*/) {
  State().Note("push start " + applicationId);
}

void PushMessaging::RequestDeviceToken(const QString& senderId) { State().Note("push token " + senderId); }

void PushMessaging::SetPayloadKeys(const QString& customKey, const QString& articleKey) {
  State().Note(Format("push keys {0} {1}", customKey, articleKey));
}

void PushMessaging::SetTag(const QString& name, const QString& value) {
  State().Note(Format("push tag {0}={1}", name, value));
}

void PushMessaging::TrackEvent(const QString& name) { State().Note("push event " + name); }

bool PushMessaging::HasLink() { return !State().pushLink.isEmpty(); }

QString PushMessaging::TakeLink() {
  State().Keep("push", QJsonValue::Undefined);
  // Reading the link also empties it, so a second call gives an empty string; `HasLink` leaves it
  // in place.
  return std::exchange(State().pushLink, {});
}

}  // namespace korvel::platform
