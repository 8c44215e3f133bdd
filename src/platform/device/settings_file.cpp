#include "platform/device/settings_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace korvel::platform {
namespace {

// The values with `key` set to `value`, in a new object. A QJsonObject keeps the bytes of each text that it has held
// for as long as it lives, so a text that is replaced again and again (a log that waits to be sent) would cost the
// whole text anew with every change.
QJsonObject With(const QJsonObject& values, const QString& key, const QJsonValue& value) {
  QJsonObject fresh;
  for (auto entry = values.begin(); entry != values.end(); ++entry) {
    if (entry.key() != key) fresh.insert(entry.key(), entry.value());
  }
  fresh.insert(key, value);
  return fresh;
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  QFileInfo(path_).dir().mkpath(".");
  QFile file(path_);
  if (!file.exists()) return;
  const auto document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
  values_ = document.object();
  if (!document.isObject()) SetAside();
}

void SettingsFile::DeleteAll() {
  values_ = {};
  Save();
}

void SettingsFile::Set(const QString& key, const QJsonValue& value) {
  if (saved_ && values_.value(key) == value) return;
  values_ = With(values_, key, value);
  Save();
}

// The file may hold the only copy of the account's credential, so an earlier one is never replaced.
void SettingsFile::SetAside() const {
  QString aside = path_ + ".damaged";
  for (int number = 2; QFile::exists(aside); ++number) aside = path_ + ".damaged-" + QString::number(number);
  if (!QFile::rename(path_, aside)) throw Error("the settings file is damaged and cannot be set aside: " + path_);
  qInfo("The settings file was damaged and is kept as %s", qUtf8Printable(aside));
}

void SettingsFile::Save() {
  QSaveFile file(path_);
  saved_ = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(QJsonDocument(values_).toJson()) >= 0 && file.commit();
  if (!saved_) qWarning("Cannot save %s: %s", qUtf8Printable(path_), qUtf8Printable(file.errorString()));
}

}  // namespace korvel::platform
