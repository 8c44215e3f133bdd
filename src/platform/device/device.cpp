/*
 * Holds the simulated phone's state and the table of text settings that change it. `Device::Set`
 * finds a setting by its key, has its function parse and apply the value, and stores the text of a
 * lasting one; the next start replays stored texts through the same functions. Phones nest: a new
 * one becomes current and remembers the one before it, which its destructor brings back. The state
 * also carries the record of what the phone was asked, and a clock that runs on from the moment it
 * was set.
 */
#include "platform/device/device.h"

#include <QDir>
#include <QGeoPositionInfoSource>
#include <QJsonDocument>

#include "platform/async/frame_clock.h"
#include "platform/device/device_state.h"
#include "platform/device/wall_clock.h"
#include "platform/text/format.h"

namespace korvel::platform {
namespace {

using detail::DeviceState;
using detail::Grant;

constexpr qsizetype kLongestRecord = 2000;

// Does not own the phone. Because each destructor puts back the phone that was current at
// construction, phones must be destroyed in the reverse order of their creation.
Device* current = nullptr;

// The tray's entries are the one value that is neither a number nor a text.
SettingsFile OpenKept(const Device::Options& options) {
  if (options.dataDirectory.isEmpty()) return SettingsFile({});
  SettingsFile file(QDir(options.dataDirectory).filePath("device.json"), {{"tray", QJsonValue::Array}});
  // A file that is not intact is only logged, and the phone starts all the same.
  if (file.Found() != SettingsFile::Condition::Intact) qWarning("%s", qUtf8Printable(file.Report()));
  return file;
}

// The error's text is only the end of a sentence, which `Device::Set` completes: "the device's gps
// must be one of on, off, not "maybe"". The other parsers below throw such fragments too.
template <class T>
T OneOf(const QString& value, std::initializer_list<std::pair<const char*, T>> choices) {
  QStringList names;
  for (const auto& [name, result] : choices) {
    if (value == name) return result;
    names << name;
  }
  throw Error("one of " + names.join(", "));
}

bool Switch(const QString& value) { return OneOf<bool>(value, {{"on", true}, {"off", false}}); }

Grant GrantOf(const QString& value) {
  using enum Grant;
  return OneOf<Grant>(value, {{"ask", Ask}, {"granted", Granted}, {"denied", Denied}, {"blocked", Blocked}});
}

// Both bounds are themselves allowed.
double Number(const QString& value, double lowest, double highest) {
  const auto number = ParseDouble(value);
  if (!number || *number < lowest || *number > highest)
    throw Error(Format("a number from {0} to {1}", lowest, highest));
  return *number;
}

double Length(const QString& value) { return Number(value, 0, 1000); }

void SetClock(DeviceState& state, const QString& value) {
  const auto now = DateTime::Parse(value);
  if (!now) throw Error("a date and time");
  state.SetClock(*now);
}

void SetPosition(DeviceState& state, const QString& value) {
  // Both numbers are checked before the assignment, so a bad longitude leaves the earlier position
  // whole.
  state.position = GeoPosition{Number(value.section(',', 0, 0), -90, 90), Number(value.section(',', 1), -180, 180)};
}

void SetPositioning(DeviceState& state, const QString& value) {
  using enum LocationService::Status;
  state.locationOutcome =
      OneOf<LocationService::Status>(value, {{"ok", Running}, {"fail", Failed}, {"stall", Initializing}});
}

void SetDeepLink(DeviceState& state, const QString& value) {
  // This refuses both a missing colon, at -1, and a leading one, at 0, which would leave the
  // scheme empty.
  if (value.indexOf(':') < 1) throw Error("a link with a scheme");
  // Only the first colon splits: "app:a:b" gives the scheme "app" and the rest "a:b".
  state.deepLink = DeepLink{value.section(':', 0, 0), value.section(':', 1)};
}

void SetAudioFocus(DeviceState& state, const QString& value) {
  const int change = OneOf<int>(value, {{"gain", 1}, {"loss", -1}});
  // The value is checked in any case, but the change is raised only while the app has requested
  // the focus.
  if (state.audioFocusRequested) state.audioFocusChanged.Raise(change);
}

void SetSafeArea(DeviceState& state, const QString& value) {
  // "24,16" becomes {0, 24, 0, 16}: only the top and the bottom can be set.
  state.safeInsets = {0, Length(value.section(',', 0, 0)), 0, Length(value.section(',', 1))};
}

void TapNotification(DeviceState& state, const QString& value) {
  if (!state.tray->Tap(value)) throw Error("a displayed notification");
}

// A lasting setting is stored by `Device::Set` and applied again by `RestoreSettings`; the others
// hold for this phone object alone.
struct Setting {
  const char* key;
  bool lasting;
  // Throws an error that says what was expected.
  void (*apply)(DeviceState&, const QString&);
};

// The lambdas must capture nothing, since they are stored as plain function pointers. Stored
// settings are restored in the order of this table.
constexpr Setting kSettings[] = {
    {"clock", false, SetClock},
    {"position", true, SetPosition},
    {"gps", true, [](auto& state, auto& value) { state.gpsOn = Switch(value); }},
    {"positioning", false, SetPositioning},
    {"permission", true, [](auto& state, auto& value) { state.grants[Permission::Location] = GrantOf(value); }},
    {"notifications", true, [](auto& state, auto& value) { state.grants[Permission::Notifications] = GrantOf(value); }},
    {"notification-tap", false, TapNotification},
    {"push", true, [](auto& state, auto& value) { state.pushLink = value; }},
    {"deep-link", true, SetDeepLink},
    {"tracking", true, [](auto& state, auto& value) { state.tracking = Switch(value); }},
    {"sdk", false, [](auto& state, auto& value) { state.sdkLevel = RoundToInt(Number(value, 1, 99)); }},
    {"audio-focus", false, SetAudioFocus},
    {"vibrator", false, [](auto& state, auto& value) { state.hasVibrator = Switch(value); }},
    {"review", false,
     [](auto& state, auto& value) { state.reviewWorks = OneOf<bool>(value, {{"ok", true}, {"fail", false}}); }},
    {"brightness", false, [](auto& state, auto& value) { state.brightness = Number(value, 0, 1); }},
    {"status-bar", false, [](auto& state, auto& value) { state.statusBarHeight = Length(value); }},
    {"safe-area", false, SetSafeArea},
    {"keyboard", false, [](auto& state, auto& value) { state.keyboardHeight = Length(value); }},
};

void RestoreSettings(DeviceState& state) {
  for (const Setting& setting : kSettings) {
    const QJsonValue value = state.Kept(setting.key);
    // A key that was never stored gives no string either, so its setting keeps the value it
    // started with.
    if (!setting.lasting || !value.isString()) continue;
    // One bad stored value must not keep the phone from starting, so the error ends here and the
    // remaining settings are still restored.
    try {
      setting.apply(state, value.toString());
    } catch (const Error&) {
      qInfo("The device's stored %s is damaged, and is ignored", setting.key);
    }
  }
}

}  // namespace

DeviceState::DeviceState(const Device::Options& options) : options(options), kept(OpenKept(options)) {
  SetClock(DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch()));
  // A prompt at every first start would stand in the way of every journey.
  if (options.isolated) grants[Permission::Notifications] = Grant::Granted;
  tray = std::make_unique<NotificationTray>(*this);
  backKeyFilter = WatchBackKey(*this);
  clipboardWatch = WatchClipboard(*this);
  // Comes last, so that stored values win over the defaults set above: a stored "denied" for
  // notifications replaces the grant of an isolated phone.
  RestoreSettings(*this);
}

DeviceState::~DeviceState() = default;

void DeviceState::Note(const QString& line) {
  // The oldest line makes room for the new one, so in a long run `Saw` and `Record` no longer find
  // the earliest lines.
  if (record.size() == kLongestRecord) record.removeFirst();
  record << line;
}

void DeviceState::Keep(const QString& key, const QJsonValue& value) { kept.Set(key, value); }

void DeviceState::SetClock(DateTime now) {
  // Takes the set time together with the host's and the frame clock's present readings, so that
  // `Now` can measure from either.
  clock = {now, QDateTime::currentMSecsSinceEpoch(), FrameClock::Instance().NowMs()};
}

// While frames are stepped, time moves only with them. If the clock was set to 12:00:00 at frame
// time 500 ms, then at 2000 ms it shows 1.5 seconds past 12:00:00, however long the host really
// took.
DateTime DeviceState::Now() const {
  const FrameClock& frames = FrameClock::Instance();
  const qint64 elapsedMs = frames.IsStepped() ? qRound64(frames.NowMs() - clock.frameMs)
                                              : QDateTime::currentMSecsSinceEpoch() - clock.hostMs;
  return clock.setTo + TimeSpan{elapsedMs};
}

// The state is built first, while `current` still names the earlier phone. That is why its
// constructor passes itself to the helpers that it calls.
Device::Device(const Options& options)
    : state_(std::make_unique<DeviceState>(options)), outer_(std::exchange(current, this)) {}

Device::~Device() {
  // The lifetime ends while this phone is still current. The state itself is destroyed after this
  // body, when the outer phone is current again.
  state_->lifetime.End();
  current = outer_;
}

Device& Device::Instance() {
  // The blank phone is never destroyed, like the frame clock that it listens to.
  if (!current) new Device;
  return *current;
}

void Device::Set(const QString& key, const QString& value) {
  const auto* setting = std::ranges::find(kSettings, key, &Setting::key);
  if (setting == std::end(kSettings)) throw Error(Format("the device has no setting \"{0}\"", key));
  try {
    // An error thrown here tells only what was expected; the handler adds the key and the refused
    // value.
    setting->apply(*state_, value);
  } catch (const Error& expected) {
    throw Error(Format("the device's {0} must be {1}, not \"{2}\"", key, expected.what(), value));
  }
  // Runs only after the value was accepted, so a refused one is never stored. The text is kept as
  // it was given, and is parsed again at the next start.
  if (setting->lasting) state_->Keep(key, value);
}

bool Device::IsIsolated() const { return state_->options.isolated; }

QString Device::DataDirectory() const { return state_->options.dataDirectory; }

void Device::KeepUnsaved() { state_->kept.KeepUnsaved(); }

const QStringList& Device::Record() const { return state_->record; }

// The comparison is case-sensitive and matches any part of a line.
bool Device::Saw(const QString& text) const { return !state_->record.filter(text).isEmpty(); }

void Device::ClearRecord() { state_->record.clear(); }

DateTime WallClock::Now() { return DeviceState::Current().Now(); }

// A time set here is not stored, so the next phone starts from the host's time again.
void WallClock::Set(DateTime now) { DeviceState::Current().SetClock(now); }

}  // namespace korvel::platform
