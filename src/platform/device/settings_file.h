#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/base.h"

namespace korvel::platform {

// Values under keys of any characters, in one file that only its owner can read. Every change is written at once and
// whole (`KeepFile`), so a kill or a full disk leaves the old file or the new one. Without a path they live in memory.
class SettingsFile {
 public:
  // What the file held when it was opened.
  enum class Condition {
    // As it was written, or there was none.
    Intact,
    // Damaged: the values that could still be read are kept and written anew, and the whole file is kept aside as
    // `<path>.damaged`.
    Repaired,
    // Damaged, and the storage refuses the copy aside: the values that could still be read serve, and the file stays
    // as it is until a later change can set it aside first.
    Salvaged,
    // This user may not read it, or it is damaged and cannot be set aside. It is left as it is: the settings start
    // empty and nothing is written.
    Untouchable,
  };
  // The type that the value of each key must have, where it matters; a value of another type counts as damage and is
  // dropped, alone. Values of other keys that are neither numbers nor texts are always dropped.
  using Types = QHash<QString, QJsonValue::Type>;

  // Makes the folder if need be.
  explicit SettingsFile(QString path, const Types& types = {});

  Condition Found() const { return condition_; }
  // What was found and done, for the log, unless the file was intact. It names no value.
  const QString& Report() const { return report_; }

  // A value of the other type reads as the fallback.
  int GetInt(const QString& key, int fallback = 0) const { return values_[key].toInt(fallback); }
  QString GetText(const QString& key, const QString& fallback = "") const { return values_[key].toString(fallback); }
  bool Has(const QString& key) const { return values_.contains(key); }
  QJsonValue Get(const QString& key) const { return values_[key]; }

  void SetInt(const QString& key, int value) { Set(key, value); }
  void SetText(const QString& key, const QString& value) { Set(key, value); }
  // An undefined value deletes the key.
  void Set(const QString& key, const QJsonValue& value);
  void Delete(const QString& key) { Set(key, QJsonValue::Undefined); }
  void DeleteAll();
  // Writes the values again when the storage refused their last change, as the next change would.
  void KeepUnsaved();

 private:
  // Copies `whole`, the bytes that were read, aside; without them, moves the file aside.
  void Repair(const QString& damage, const QByteArray* whole);
  static QString AsideName(const QString& path);
  static bool CopyAside(const QString& aside, const QByteArray& whole);
  void Save();

  QString path_;
  QJsonObject values_;
  Condition condition_ = Condition::Intact;
  QString report_;
  bool saved_ = true;
  // The damaged file's bytes, while they wait to be set aside, which must come before anything replaces them.
  std::optional<QByteArray> unsetAside_;
};

}  // namespace korvel::platform
