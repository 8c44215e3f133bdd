#pragma once

#include <QJsonObject>
#include <QMargins>
#include <map>

#include "platform/device/device.h"
#include "platform/device/location.h"
#include "platform/device/notification_tray.h"
#include "platform/device/settings_file.h"
#include "platform/device/system_services.h"

class QGeoPositionInfoSource;

namespace korvel::platform::detail {

enum class Grant { Ask, Granted, Denied, Blocked };

// Everything that the simulated phone knows. For the facilities in this folder only.
struct DeviceState {
  explicit DeviceState(const Device::Options& options);
  ~DeviceState();
  static DeviceState& Current() { return *Device::Instance().state_; }

  void Note(const QString& line);
  // Values that outlast the run. Keeping an undefined value forgets the key.
  QJsonValue Kept(const QString& key) const { return kept.Get(key); }
  void Keep(const QString& key, const QJsonValue& value);
  void SetClock(DateTime now);
  DateTime Now() const;

  const Device::Options options;
  QStringList record;
  // In `device.json`, in the data folder.
  SettingsFile kept;

  struct {
    DateTime setTo;
    qint64 hostMs = 0;
    double frameMs = 0;
  } clock;

  int sdkLevel = 33;
  bool tracking = true;
  bool hasVibrator = true;
  bool reviewWorks = true;
  std::optional<DeepLink> deepLink;
  QString pushLink;
  std::unique_ptr<NotificationTray> tray;

  std::map<Permission, Grant> grants;
  bool prompting = false;
  bool gpsOn = true;
  // Unset stands for the configured one.
  std::optional<GeoPosition> position;
  GeoPosition lastFix;
  LocationService::Status locationStatus = LocationService::Status::Stopped;
  LocationService::Status locationOutcome = LocationService::Status::Running;
  std::unique_ptr<QGeoPositionInfoSource> hostPositioning;
  Lifetime locationRun;

  bool statusBarVisible = true;
  bool rotated = false;
  qreal statusBarHeight = 0;
  qreal keyboardHeight = 0;
  qreal brightness = 0.5;
  QMarginsF safeInsets;

  bool audioFocusRequested = false;
  Event<int> audioFocusChanged;
  Observed<bool> audioPaused;

  Event<> backPressed;
  std::vector<std::pair<Owner, std::function<void()>>> backInterceptors;
  std::unique_ptr<QObject> backKeyFilter;
  std::unique_ptr<QObject> clipboardWatch;

  Lifetime lifetime;
};

std::unique_ptr<QObject> WatchBackKey(DeviceState& state);
// Notes each write on the clipboard of an isolated phone, for as long as it lives.
std::unique_ptr<QObject> WatchClipboard(DeviceState& state);

}  // namespace korvel::platform::detail
