/*
 * Answers the app's calls for device services from one shared DeviceState, which is looked up anew
 * at each call. Requests such as quitting, vibrating or asking for a review are noted there, and
 * ids are kept there. Back keys enter through an event filter on the application, pass through the
 * frame clock, and end at the newest living interceptor or, without one, at the back event.
 */
#include "platform/device/system_services.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QUuid>
#include <unistd.h>

#include "platform/async/waits.h"
#include "platform/device/device_sheet.h"
#include "platform/device/device_state.h"
#include "platform/scene/scene.h"

namespace korvel::platform {
namespace {

using detail::DeviceState;

DeviceState& State() { return DeviceState::Current(); }

// Makes the id at the first request and whenever the kept text is empty; otherwise the kept one is
// returned, so `format` matters only when an id is made.
QString LastingId(const QString& key, QUuid::StringFormat format) {
  if (State().Kept(key).toString().isEmpty()) State().Keep(key, QUuid::createUuid().toString(format));
  return State().Kept(key).toString();
}

void PressBack() {
  auto& interceptors = State().backInterceptors;
  std::erase_if(interceptors, [](const auto& entry) { return !entry.first.Alive(); });
  if (interceptors.empty()) return State().backPressed.Raise();
  // A copy, since the handler may itself add an interceptor, which can move the list's entries
  // while it runs. With living owners A then B, only B's handler runs; once B is gone, A's does.
  const auto handler = interceptors.back().second;
  handler();
}

class BackKeyFilter : public QObject {
 public:
  explicit BackKeyFilter(const DeviceState& state) : state_(state) {}

 private:
  bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A filter whose state is no longer the current one lets the key through, so that one press is
    // not handled for two states.
    if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) || &state_ != &State()) return false;
    // Repeats and releases are swallowed without effect: a key held down counts as one press.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) FrameClock::Instance().Post(PressBack);
    return true;
  }

  const DeviceState& state_;
};

}  // namespace

std::unique_ptr<QObject> detail::WatchBackKey(DeviceState& state) {
  auto filter = std::make_unique<BackKeyFilter>(state);
  // Without an application the filter is returned uninstalled. The caller owns it, and destroying
  // it ends the watch.
  if (qApp) qApp->installEventFilter(filter.get());
  return filter;
}

QString DeviceInfo::Model() { return "Korvel Simulated Phone"; }

QString DeviceInfo::OperatingSystem() { return QString("Android OS / API-%1").arg(SdkLevel()); }

int DeviceInfo::SdkLevel() { return State().sdkLevel; }

qint64 DeviceInfo::MemoryInUse() {
  QFile pages("/proc/self/statm");
  if (!pages.open(QIODevice::ReadOnly)) return 0;
  // The second field counts resident pages: 2560 pages of 4096 bytes give 10485760.
  return pages.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

QString DeviceInfo::UniqueId() { return LastingId("id", QUuid::Id128); }

Task<DeviceInfo::Advertising> DeviceInfo::RequestAdvertisingId() {
  co_await NextFrame();
  co_return Advertising{LastingId("advertising-id", QUuid::WithoutBraces), State().tracking};
}

Event<>& BackKey::OnPressed() { return State().backPressed; }

void BackKey::Intercept(const Owner& owner, std::function<void()> handler) {
  State().backInterceptors.emplace_back(owner, std::move(handler));
}

void AppLife::Quit() {
  State().Note("quit");
  // An isolated state only notes the request, and the process runs on.
  if (!State().options.isolated) QCoreApplication::exit();
}

void AppLife::Pause() {
  Scene::Instance().OnFocus.Raise(false);
  Scene::Instance().OnPause.Raise(true);
}

void AppLife::Resume() {
  Scene::Instance().OnPause.Raise(false);
  Scene::Instance().OnFocus.Raise(true);
}

std::optional<DeepLink> DeepLink::Last() {
  State().Keep("deep-link", QJsonValue::Undefined);
  return State().deepLink;
}

Task<bool> StoreReview::RequestFlow() {
  co_await NextFrame();
  co_return State().reviewWorks;
}

void StoreReview::LaunchFlow() {
  State().Note("review");
  // A store may always withhold its sheet, and the app cannot tell.
  if (State().options.isolated) return;
  DeviceSheet::Ask({.icon = "star",
                    .title = "アプリを評価",
                    .message = "このアプリを気に入っていただけましたか？",
                    .choices = {"後で", "高く評価する"}});
}

bool Vibrator::IsSupported() { return State().hasVibrator; }

void Vibrator::Vibrate(qint64 milliseconds) { State().Note(QString("vibrate %1").arg(milliseconds)); }

void AudioFocus::Request() {
  State().Note("audio-focus");
  // Set before the event is raised, so that a listener already finds it true.
  State().audioFocusRequested = true;
  State().audioFocusChanged.Raise(1);
}

Event<int>& AudioFocus::OnChanged() { return State().audioFocusChanged; }

Observed<bool>& AudioFocus::OutputPaused() { return State().audioPaused; }

}  // namespace korvel::platform
