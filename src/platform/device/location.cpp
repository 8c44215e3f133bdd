/*
 * Simulates the phone's permission prompts, its settings pages and its location service. Prompts
 * and pages go through `CoverApp`, which queues them, pauses the app and writes the answer as a
 * device setting. The location service reads the resulting grant and switch when it starts and
 * again for each new fix. Its status moves from `Initializing` to the configured outcome after a
 * short warm-up, and `Stop` ends the run.
 */
#include "platform/device/location.h"

#include <QGeoPositionInfoSource>

#include "platform/async/waits.h"
#include "platform/device/configuration.h"
#include "platform/device/device_sheet.h"
#include "platform/device/device_state.h"

namespace korvel::platform {
namespace {

using detail::DeviceState;
using detail::Grant;
using Status = LocationService::Status;

constexpr double kWarmUpMs = 100;

const ConfigKey<bool> kHostPositioning("device.host-positioning", false);
// The default position is a check-in spot of the stand-in server.
const ConfigKey<double> kLatitude(
    "device.latitude", 35.6812, [](double degrees) { return std::abs(degrees) <= 90; },
    "a latitude from -90 to 90 degrees");
const ConfigKey<double> kLongitude(
    "device.longitude", 139.7671, [](double degrees) { return std::abs(degrees) <= 180; },
    "a longitude from -180 to 180 degrees");

DeviceState& State() { return DeviceState::Current(); }

// A page of the phone's own, whose choices are values of one device setting.
struct SystemPage {
  // The index of a choice picks the entry of `values`, so both lists keep the same order and
  // `values` is at least as long as the choices.
  DeviceSheet::Question question;
  QString setting;
  QStringList values;
};

// One page shows at a time; another waits for its turn.
Task<> CoverApp(SystemPage page, std::function<bool()> stillWanted) {
  const Owner phone = State().lifetime;
  co_await Delay(phone, 0);
  while (State().prompting) co_await IdleDelay(phone, 0);
  // Asked after the wait, as the page that showed before this one may have settled the matter.
  if (!stillWanted()) co_return;

  // No `co_await` stands between the loop's last check and this line, so two waiting pages cannot
  // both get through.
  State().prompting = true;
  AppLife::Pause();
  const auto choice = co_await Within(phone, DeviceSheet::Ask(page.question));
  // A dismissed sheet gives no index and leaves the setting as it was. The setting is written
  // before `Resume`, so that the app sees the new value when it wakes.
  if (choice) Device::Instance().Set(page.setting, page.values[*choice]);
  State().prompting = false;
  AppLife::Resume();
}

void OpenSettings(const QString& name, SystemPage page) {
  State().Note("settings " + name);
  CoverApp(std::move(page), [] { return true; });
}

SystemPage Prompt(Permission permission) {
  const bool isLocation = permission == Permission::Location;
  SystemPage page{
      {.icon = isLocation ? "location_on" : "notifications",
       .title = isLocation ? "この端末の位置情報へのアクセスを許可しますか？" : "通知の送信を許可しますか？",
       .choices = {"許可する", "許可しない"},
       .stacked = true},
      isLocation ? "permission" : "notifications",
      {"granted", "denied", "blocked"}};
  // The third choice appears only after an earlier refusal. It has index 2, which maps to
  // "blocked"; without it, that value cannot be picked.
  if (Permissions::ShouldShowRationale(permission)) page.question.choices << "許可しない（次回から表示しない）";
  return page;
}

void FollowHost(DeviceState& state) {
  // The source is made and connected once, then reused by later starts. Where the host offers
  // none, the pointer stays null, the configured position remains in use and the next start tries
  // again.
  if (!state.hostPositioning) {
    state.hostPositioning.reset(QGeoPositionInfoSource::createDefaultSource({{"desktopId", "korvel"}}, nullptr));
    if (!state.hostPositioning) return;
    QObject::connect(state.hostPositioning.get(), &QGeoPositionInfoSource::positionUpdated,
                     [&state](const QGeoPositionInfo& fix) {
                       // An invalid fix is dropped, so the last good position stays.
                       if (fix.isValid())
                         state.position = GeoPosition{fix.coordinate().latitude(), fix.coordinate().longitude()};
                     });
  }
  state.hostPositioning->startUpdates();
}

Task<> WarmUp() {
  // The wait is tied to the current run, which `Stop` renews. Without that tie, a stop and a new
  // start within 100 ms would let the old wait cut the new warm-up short.
  co_await Delay(State().locationRun, kWarmUpMs);
  State().locationStatus = State().locationOutcome;
}

}  // namespace

// A permission with no entry yet is added by the lookup as `Ask`, the first value of `Grant`, and
// so counts as not granted.
bool Permissions::Has(Permission permission) { return State().grants[permission] == Grant::Granted; }

bool Permissions::ShouldShowRationale(Permission permission) { return State().grants[permission] == Grant::Denied; }

void Permissions::Request(Permission permission) {
  State().Note(permission == Permission::Location ? "permission location" : "permission notifications");
  // The grant is captured at the time of the call. If it changes while the prompt waits its turn,
  // the prompt is dropped; a grant of `Granted` or `Blocked` never prompts, though the request is
  // still noted.
  CoverApp(Prompt(permission), [permission, asked = State().grants[permission]] {
    return (asked == Grant::Ask || asked == Grant::Denied) && State().grants[permission] == asked;
  });
}

void Permissions::OpenAppSettings() {
  OpenSettings("app", {{.icon = "settings",
                        .title = "アプリの権限：位置情報",
                        .message = Has(Permission::Location) ? "現在の設定：許可" : "現在の設定：許可しない",
                        .choices = {"許可する", "許可しない"},
                        .stacked = true},
                       "permission",
                       {"granted", "denied"}});
}

void Permissions::OpenLocationSettings() {
  OpenSettings("location", {{.icon = "settings",
                             .title = "位置情報の使用",
                             .message = State().gpsOn ? "現在の設定：オン" : "現在の設定：オフ",
                             .choices = {"オンにする", "オフにする"},
                             .stacked = true},
                            "gps",
                            {"on", "off"}});
}

bool LocationService::IsGpsOn() { return State().gpsOn; }

bool LocationService::IsEnabledByUser() { return IsGpsOn() && Permissions::Has(Permission::Location); }

void LocationService::Start() {
  // `Failed` is not held back here, so the app can call `Start` again once the user has given the
  // permission or switched location on.
  if (GetStatus() == Status::Initializing || GetStatus() == Status::Running) return;
  State().locationStatus = IsEnabledByUser() ? Status::Initializing : Status::Failed;
  if (!IsEnabledByUser()) return;
  if (!State().options.isolated && kHostPositioning.Get()) FollowHost(State());
  WarmUp();
}

void LocationService::Stop() {
  // Must come before the status changes: `LastFix` takes a new position only while the service is
  // `Running`, and would otherwise return an older one from then on.
  State().lastFix = LastFix();
  State().locationStatus = Status::Stopped;
  State().locationRun.Renew();
  if (State().hostPositioning) State().hostPositioning->stopUpdates();
}

Status LocationService::GetStatus() { return State().locationStatus; }

GeoPosition LocationService::LastFix() {
  // When the permission or the switch is lost in the middle of a run, the last fix is frozen and
  // still returned. Otherwise a position in the state goes before the configured one.
  if (GetStatus() == Status::Running && IsEnabledByUser()) {
    State().lastFix = State().position.value_or(GeoPosition{kLatitude.Get(), kLongitude.Get()});
  }
  return State().lastFix;
}

}  // namespace korvel::platform
