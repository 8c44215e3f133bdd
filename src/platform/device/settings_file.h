#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/base.h"

namespace korvel::platform {

// Integers and texts under keys of any characters, in one file that only its owner can read. Every change is written at
// once and atomically, so a kill leaves the old file or the new one.
class SettingsFile {
 public:
  // Makes the folder if need be. A damaged file is set aside as `<path>.damaged`, and the settings start empty.
  explicit SettingsFile(QString path);

  // A value of the other type reads as the fallback.
  int GetInt(const QString& key, int fallback = 0) const { return values_[key].toInt(fallback); }
  QString GetText(const QString& key, const QString& fallback = "") const { return values_[key].toString(fallback); }
  bool Has(const QString& key) const { return values_.contains(key); }

  void SetInt(const QString& key, int value) { Set(key, value); }
  void SetText(const QString& key, const QString& value) { Set(key, value); }
  void Delete(const QString& key) { Set(key, QJsonValue::Undefined); }
  void DeleteAll();

 private:
  void Set(const QString& key, const QJsonValue& value);
  void SetAside() const;
  void Save();

  QString path_;
  QJsonObject values_;
  bool saved_ = true;
};

}  // namespace korvel::platform
