#include "platform/device/settings_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

enum class Reading { Read, Denied, Failed };

struct FileBytes {
  Reading reading = Reading::Failed;
  QByteArray bytes;
};

// Through the system rather than QFile, which would not tell a refusal from any other failure.
FileBytes ReadAll(const QString& path) {
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return {errno == EACCES || errno == EPERM ? Reading::Denied : Reading::Failed};
  QFile file;
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return {};
  }
  QByteArray bytes = file.readAll();
  return {file.error() == QFileDevice::NoError ? Reading::Read : Reading::Failed, std::move(bytes)};
}

// The file is written in UTF-8; one that another program saved again in UTF-16 is read all the same.
QByteArray AsUtf8(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
  const bool bigEndian = bytes.startsWith("\xFE\xFF") || (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0);
  const bool littleEndian = bytes.startsWith("\xFF\xFE") || (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0);
  if (!bigEndian && !littleEndian) return bytes;
  QStringDecoder decode(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
  const QString text = decode(bytes);
  return decode.hasError() ? bytes : text.toUtf8();
}

// The object at the start of `json`, cut after its last member that is whole: what a truncated file still holds, or
// the whole object before trailing junk.
QJsonObject Salvage(const QByteArray& json) {
  const auto start = json.indexOf('{');
  if (start < 0 || !json.left(start).trimmed().isEmpty()) return {};
  QList<qsizetype> cuts;
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  for (qsizetype at = start; at < json.size(); ++at) {
    const char c = json[at];
    if (escaped) {
      escaped = false;
    } else if (inText) {
      escaped = c == '\\';
      inText = c != '"';
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      cuts << at;
      break;
    } else if (c == ',' && depth == 1) {
      cuts << at;
    }
  }
  for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut) {
    const QByteArray part = json[*cut] == '}' ? json.mid(start, *cut - start + 1) : json.mid(start, *cut - start) + '}';
    if (const auto document = QJsonDocument::fromJson(part); document.isObject()) return document.object();
  }
  return {};
}

// Drops the values of a wrong type, and names their keys.
QStringList DropMistyped(QJsonObject& values, const SettingsFile::Types& types) {
  QStringList dropped;
  for (auto entry = values.begin(); entry != values.end();) {
    const QJsonValue::Type type = entry.value().type();
    const auto expected = types.constFind(entry.key());
    const bool fits =
        expected != types.cend() ? type == *expected : type == QJsonValue::Double || type == QJsonValue::String;
    if (fits) {
      ++entry;
    } else {
      dropped << '"' + entry.key() + '"';
      entry = values.erase(entry);
    }
  }
  return dropped;
}

bool Exists(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

}  // namespace

SettingsFile::SettingsFile(QString path, const Types& types) : path_(std::move(path)) {
  const QFileInfo info(path_);
  info.dir().mkpath(".");
  if (!Exists(path_)) return;
  if (info.isDir()) {
    Repair("is a folder", false);
    return;
  }
  if (!info.exists()) {
    Repair("is a link to nothing", false);
    return;
  }

  const auto [reading, bytes] = ReadAll(path_);
  if (reading == Reading::Denied) {
    condition_ = Condition::Untouchable;
    report_ = QString("The settings file %1 may not be read by this user; it is left as it is, and nothing is stored")
                  .arg(path_);
    return;
  }
  if (reading == Reading::Failed) {
    Repair("cannot be read", false);
    return;
  }

  const QByteArray json = AsUtf8(bytes);
  QJsonParseError error{};
  const auto document = QJsonDocument::fromJson(json, &error);
  values_ = document.isObject() ? document.object() : Salvage(json);
  const QStringList dropped = DropMistyped(values_, types);
  QStringList damage;
  if (json != bytes) damage << "was not in UTF-8";
  if (error.error != QJsonParseError::NoError) {
    damage << QString("is not whole (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
  } else if (!document.isObject()) {
    damage << "holds no object";
  }
  if (!dropped.isEmpty()) damage << "held a value of the wrong type under " + dropped.join(", ");
  if (!damage.isEmpty()) Repair(damage.join(" and "), true);
}

// The file may hold the only copy of the account's credential, so an earlier copy is never replaced, and a file is
// copied aside before what could be read of it replaces it.
void SettingsFile::Repair(const QString& damage, bool copyAside) {
  QString aside = path_ + ".damaged";
  for (int number = 2; Exists(aside); ++number) aside = path_ + ".damaged-" + QString::number(number);
  const bool setAside =
      copyAside ? QFile::copy(path_, aside)
                : std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0;
  if (!setAside) {
    condition_ = Condition::Untouchable;
    values_ = {};
    report_ = QString("The settings file %1 %2, and cannot be set aside; it is left as it is, and nothing is stored")
                  .arg(path_, damage);
    return;
  }
  condition_ = Condition::Repaired;
  report_ = QString("The settings file %1 %2; it is kept as %3, and the %4 values that could be read are kept")
                .arg(path_, damage, aside)
                .arg(values_.size());
  if (copyAside) Save();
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

void SettingsFile::Save() {
  if (condition_ == Condition::Untouchable) return;
  QSaveFile file(path_);
  saved_ = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(QJsonDocument(values_).toJson()) >= 0 && file.commit();
  if (!saved_) qWarning("Cannot save %s: %s", qUtf8Printable(path_), qUtf8Printable(file.errorString()));
}

}  // namespace korvel::platform
