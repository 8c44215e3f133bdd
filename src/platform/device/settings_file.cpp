#include "platform/device/settings_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QStringDecoder>
#include <map>

#include "platform/device/kept_file.h"
#include "platform/device/own_files.h"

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

// The file is written in UTF-8; one that another program saved again in UTF-16 is read all the same.
QByteArray AsUtf8(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
  // Without a mark, by two characters in a row where the text begins past any zeroed bytes: a lost or zeroed byte at
  // the start, or zeroed characters, do not hide it.
  qsizetype begins = 0;
  while (begins < bytes.size() && bytes[begins] == 0) ++begins;
  begins &= ~qsizetype(1);
  const auto pairs = [&bytes, begins](bool zeroFirst) {
    if (bytes.size() < begins + 4) return false;
    for (const qsizetype at : {begins, begins + 2}) {
      if ((bytes[at] == 0) != zeroFirst || (bytes[at + 1] == 0) == zeroFirst) return false;
    }
    return true;
  };
  const bool bigEndian = bytes.startsWith("\xFE\xFF") || pairs(true);
  const bool littleEndian = bytes.startsWith("\xFF\xFE") || pairs(false);
  if (!bigEndian && !littleEndian) return bytes;
  QStringDecoder decode(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
  const QString text = decode(bytes);
  return decode.hasError() ? bytes : text.toUtf8();
}

// Every member of the object that can still be read, wherever it stands, in one pass: damage costs only the members
// that it touches. Of two members with one key the first wins, so that junk after the end overrides nothing. A raw line
// break never stands inside a text, and the file is written one member to a line: so a line break ends a text that
// damage left open, and a line indented as the first member was begins a member anew, whatever brackets damage left.
// Outside the object, as where its opening brace was lost or zeroed, any line that begins with a key begins a member,
// and so does a key right after the file's first byte, whatever damage made of the brace.
// The app writes no raw zero byte, so zeroed bytes end a line wherever they stand.
QJsonObject Salvage(const QByteArray& json) {
  std::map<QString, QJsonValue> kept;
  const auto keep = [&](qsizetype from, qsizetype to) {
    const QByteArray piece = json.mid(from, to - from).trimmed();
    if (piece.isEmpty()) return;
    const QJsonObject member = QJsonDocument::fromJson('{' + piece + '}').object();
    for (auto entry = member.begin(); entry != member.end(); ++entry) kept.try_emplace(entry.key(), entry.value());
  };
  const auto indentOf = [&json](qsizetype lineStart) {
    qsizetype at = lineStart;
    while (at < json.size() && (json[at] == ' ' || json[at] == '\t')) ++at;
    return at < json.size() && json[at] == '"' ? at - lineStart : -1;
  };

  int depth = 0;
  bool inText = false;
  bool escaped = false;
  qsizetype pieceStart = 0;
  qsizetype lineStart = 0;
  qsizetype memberIndent = -1;
  const auto beginsMember = [&](qsizetype lineStart) {
    const qsizetype indent = indentOf(lineStart);
    return indent >= 0 && (depth == 0 || indent == memberIndent);
  };
  // Where a key follows the first byte, that byte stands for the opening brace, whatever damage made of it (another
  // byte, as by a flipped bit): so a file on one line keeps its members too.
  qsizetype from = 0;
  if (beginsMember(0)) {
    depth = 1;
  } else if (indentOf(1) >= 0) {
    depth = 1;
    pieceStart = from = 1;
  }
  for (qsizetype at = from; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '\n' || c == '\0') {
      inText = escaped = false;
      lineStart = at + 1;
      if (depth == 1) {
        keep(pieceStart, at);
        pieceStart = lineStart;
      } else if (beginsMember(lineStart)) {
        depth = 1;
        pieceStart = lineStart;
      }
    } else if (escaped) {
      escaped = false;
    } else if (inText) {
      escaped = c == '\\';
      inText = c != '"';
    } else if (c == '"') {
      inText = true;
      if (depth == 1 && memberIndent < 0 && at == lineStart + indentOf(lineStart)) memberIndent = at - lineStart;
    } else if (c == '{' || c == '[') {
      if (++depth == 1) pieceStart = at + 1;
    } else if (c == '}' || c == ']') {
      if (depth == 1) keep(pieceStart, at);
      depth = std::max(0, depth - 1);
    } else if (c == ',' && depth == 1) {
      keep(pieceStart, at);
      pieceStart = at + 1;
    }
  }
  if (depth == 1) keep(pieceStart, json.size());

  // In the object's own order, each member goes in at the end.
  QJsonObject values;
  for (const auto& [key, value] : kept) values.insert(key, value);
  return values;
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

bool Exists(const QString& path) { return OwnEntryKind(path) != EntryKind::None; }

// The `number`th copy aside of the file at `path`: `<path>.damaged`, then `<path>.damaged-2` and on.
QString NumberedAside(const QString& path, int number) {
  return path + ".damaged" + (number > 1 ? '-' + QString::number(number) : QString());
}

// Whether the file of `fileName` writes an entry of `name`: itself, or one of its copies aside, read back by the one
// rule that names them.
bool IsWrittenName(const QString& fileName, const QString& name) {
  const QString first = NumberedAside(fileName, 1);
  if (name == fileName || name == first) return true;
  bool isNumber = false;
  const int number = name.startsWith(first + '-') ? QStringView(name).sliced(first.size() + 1).toInt(&isNumber) : 0;
  return isNumber && name == NumberedAside(fileName, number);
}

}  // namespace

// A link is set aside as it is, whatever it points to: what lies outside the folder is never read into the settings,
// nor copied beside them.
SettingsFile::SettingsFile(QString path, const Types& types) : path_(std::move(path)) {
  if (path_.isEmpty()) return;
  const QFileInfo info(path_);
  info.dir().mkpath(".");
  if (const auto folder = OwnFolder::Find(info.path())) {
    folder->RemoveTemporaries([&info](const QString& name) { return IsWrittenName(info.fileName(), name); });
  }
  switch (OwnEntryKind(path_)) {
    case EntryKind::None:
      return;
    case EntryKind::Link:
      Repair("is a link", nullptr);
      return;
    case EntryKind::Folder:
      Repair("is a folder", nullptr);
      return;
    case EntryKind::File:
    case EntryKind::Other:
      break;
  }

  const auto [reading, bytes] = ReadOwnFile(path_);
  if (reading == Reading::Denied) {
    condition_ = Condition::Untouchable;
    report_ =
        QString("The file %1 may not be read by this user; it is left as it is, and nothing is stored").arg(path_);
    return;
  }
  if (reading == Reading::Failed) {
    Repair("cannot be read", nullptr);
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
  if (!damage.isEmpty()) Repair(damage.join(" and "), &bytes);
}

// The file may hold the only copy of the account's credential, so an earlier copy is never replaced, and a file is
// copied aside before what could be read of it replaces it.
void SettingsFile::Repair(const QString& damage, const QByteArray* whole) {
  const QString aside = AsideName(path_);
  const bool setAside = whole ? CopyAside(aside, *whole) : RenameOwnEntry(path_, aside);
  if (!setAside && whole) {
    // The storage refused the copy: what could be read serves, and the file waits for room.
    condition_ = Condition::Salvaged;
    unsetAside_ = *whole;
    saved_ = false;
    report_ = QString(
                  "The file %1 %2, and cannot be set aside while the storage refuses; it is left as it is, and the "
                  "%3 values that could be read serve until it can be")
                  .arg(path_, damage)
                  .arg(values_.size());
    return;
  }
  if (!setAside) {
    condition_ = Condition::Untouchable;
    values_ = {};
    report_ = QString("The file %1 %2, and cannot be set aside; it is left as it is, and nothing is stored")
                  .arg(path_, damage);
    return;
  }
  condition_ = Condition::Repaired;
  report_ = QString("The file %1 %2; it is kept as %3, and the %4 values that could be read are kept")
                .arg(path_, damage, aside)
                .arg(values_.size());
  if (whole) Save();
}

QString SettingsFile::AsideName(const QString& path) {
  QString aside = NumberedAside(path, 1);
  for (int number = 2; Exists(aside); ++number) aside = NumberedAside(path, number);
  return aside;
}

bool SettingsFile::CopyAside(const QString& aside, const QByteArray& whole) {
  try {
    KeepFile(aside, whole, FileAccess::OwnerOnly);
    return true;
  } catch (const StorageRefused& refusal) {
    qInfo("%s", refusal.what());
    return false;
  }
}

void SettingsFile::DeleteAll() {
  values_ = {};
  Save();
}

void SettingsFile::KeepUnsaved() {
  if (!saved_) Save();
}

void SettingsFile::Set(const QString& key, const QJsonValue& value) {
  if (saved_ && values_.value(key) == value) return;
  values_ = With(values_, key, value);
  Save();
}

// A refused write leaves the file as it was and the values here as they are now: the next change tries again, and
// the storage's refusal is told to the user.
void SettingsFile::Save() {
  if (condition_ == Condition::Untouchable || path_.isEmpty()) return;
  if (unsetAside_) {
    if (!CopyAside(AsideName(path_), *unsetAside_)) return;
    unsetAside_.reset();
  }
  try {
    KeepFile(path_, QJsonDocument(values_).toJson(), FileAccess::OwnerOnly);
    saved_ = true;
  } catch (const StorageRefused& refusal) {
    saved_ = false;
    qInfo("%s", refusal.what());
  }
}

}  // namespace korvel::platform
