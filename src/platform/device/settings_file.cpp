#include "platform/device/settings_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace korvel::platform {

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
  values_.insert(key, value);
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
