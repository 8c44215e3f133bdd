/*
 * Replaces the app's settings file with a damaged one, chosen by name, and can take from the
 * process the rights that let root read past file modes. DamageSettings keeps an intact copy in
 * the scratch folder, clears away what earlier runs left and calls the chosen entry of Damages. An
 * entry works from the intact bytes and returns what the app's launch needs besides. A damage
 * therefore never builds on the one before it.
 */
#include "drive/settings_damage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base.h"

namespace korvel::drive {
namespace {

// A write that stores fewer bytes than given counts as a failure too, so a full disk does not pass
// for a chosen damage.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw Error("cannot write " + path);
  }
}

// Deep(2) gives {"a":{"a":1}}: valid JSON whose only trouble is its depth.
QByteArray Deep(int depth) { return QByteArray("{\"a\":").repeated(depth) + "1" + QByteArray("}").repeated(depth); }

using Damage = std::function<DamageNeeds(const QString& path, const QByteArray& intact)>;

// Each writes `path` anew from the intact bytes.
DamageNeeds Bytes(const QString& path, const QByteArray& bytes) {
  Write(path, bytes);
  return {};
}

const std::map<QString, Damage>& Damages() {
  static const std::map<QString, Damage> damages{
      {"intact", Bytes},
      {"truncated", [](const QString& path, const QByteArray& intact) { return Bytes(path, intact.left(300)); }},
      // Within the member that follows the account, however much stands before it.
      {"cut-past-account",
       [](const QString& path, const QByteArray& intact) {
         // A missing key gives -1, which makes the search for the line's end start at the last
         // byte. Either no newline is found or too little follows it, so the check below catches
         // that case as well.
         const auto line = intact.indexOf('\n', intact.indexOf("\"GuidKey\""));
         if (line < 0 || line + 8 >= intact.size()) throw Error("the settings hold no account with a member after it");
         // Keeps the newline after the account's line and seven bytes more, so the account stays
         // whole and the next member breaks off.
         return Bytes(path, intact.left(line + 8));
       }},
      {"random",
       [](const QString& path, const QByteArray&) {
         // The fixed seed gives the same 2000 bytes on each run, so a failure can be repeated.
         QRandomGenerator random(25);
         QByteArray bytes(2000, 0);
         for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
         return Bytes(path, bytes);
       }},
      {"empty", [](const QString& path, const QByteArray&) { return Bytes(path, {}); }},
      {"array", [](const QString& path, const QByteArray&) { return Bytes(path, "[1,2]"); }},
      {"null", [](const QString& path, const QByteArray&) { return Bytes(path, "null"); }},
      {"junk", [](const QString& path, const QByteArray& intact) { return Bytes(path, intact + "\n}{ x\x01"); }},
      {"folder",
       [](const QString& path, const QByteArray&) {
         // Makes a folder where the file should be. The folder within it keeps it from being
         // empty, so a plain removal of an empty folder does not get rid of it.
         QDir().mkpath(path + "/inside");
         return DamageNeeds{};
       }},
      {"dangling",
       [](const QString& path, const QByteArray&) {
         // The link's target is not created here, so the name is present in the folder while
         // opening it for reading finds nothing.
         if (!QFile::link(path + ".gone", path)) throw Error("cannot link " + path);
         return DamageNeeds{};
       }},
      {"deep",
       [](const QString& path, const QByteArray& intact) {
         // Cuts off the closing brace and adds one more member before a new one: {"x":1} becomes
         // {"x":1,"Deep":...}. The comma needs a member before it, so the intact object must not
         // be empty.
         const auto end = intact.lastIndexOf('}');
         return Bytes(path, intact.left(end) + ",\"Deep\":" + Deep(5000) + "}");
       }},
      {"deep-alone", [](const QString& path, const QByteArray&) { return Bytes(path, Deep(5000)); }},
      {"utf16",
       [](const QString& path, const QByteArray& intact) {
         // The same text in another encoding: it starts with a byte order mark, and each ASCII
         // character takes two bytes.
         QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
         return Bytes(path, encode(QString::fromUtf8(intact)));
       }},
      {"guid-number",
       [](const QString& path, const QByteArray& intact) {
         QByteArray bytes = intact;
         const auto key = bytes.indexOf("\"GuidKey\"");
         const auto start = bytes.indexOf('"', bytes.indexOf(':', key));
         const auto end = bytes.indexOf('"', start + 1);
         if (key < 0 || start < 0 || end < 0) throw Error("the settings hold no account");
         // Replaces the value with its quotes, so "GuidKey": "abc" becomes "GuidKey": 12345. The
         // file stays valid JSON, and only the member's type is wrong.
         return Bytes(path, bytes.replace(start, end - start + 1, "12345"));
       }},
      // As another program may save the file, on one line, with the opening brace changed by a flipped bit.
      {"one-line-flipped-brace",
       [](const QString& path, const QByteArray& intact) {
         QByteArray bytes = QJsonDocument::fromJson(intact).toJson(QJsonDocument::Compact);
         // Settings that do not parse, or that hold an array, stop here; the flip below is meant
         // for an opening brace.
         if (!bytes.startsWith('{')) throw Error("the settings hold no object");
         // Turns 0x7B into 0xFB, a byte that cannot occur in UTF-8.
         bytes[0] = static_cast<char>(bytes[0] ^ 0x80);
         return Bytes(path, bytes);
       }},
      // The user's own file, which its mode lets nobody read: root, who reads through modes, runs the app without
      // that right then, as any other user runs it.
      {"unreadable",
       [](const QString& path, const QByteArray& intact) {
         // The bytes go in first, as the mode set next is for the finished file. That mode leaves
         // the owner writing but no reading.
         Bytes(path, intact);
         if (!QFile::setPermissions(path, QFile::WriteOwner)) throw Error("cannot take the reading from " + path);
         return DamageNeeds{.asPlainUser = ::geteuid() == 0};
       }},
  };
  return damages;
}

}  // namespace

DamageNeeds DamageSettings(const QString& dataDir, const QString& scratchDir, const QString& how) {
  const auto damage = Damages().find(how);
  // An unknown name is refused before any file is touched, and the error lists the ways in the
  // map's sorted order.
  if (damage == Damages().end()) {
    QStringList ways;
    for (const auto& [name, _] : Damages()) ways << name;
    throw Error("no such damage; the ways are " + ways.join(", "));
  }
  const QString path = QDir(dataDir).filePath("settings.json");
  const QString copy = QDir(scratchDir).filePath("settings.intact");
  // Copies only the first time. Later calls start from that copy, so what the app has since
  // written to its settings is not picked up while the same scratch folder is used.
  if (!QFile::exists(copy) && !QFile::copy(path, copy)) throw Error("there are no settings to damage yet");
  QFile intact(copy);
  if (!intact.open(QIODevice::ReadOnly)) throw Error("cannot read " + copy);
  // What the last damage or the app left goes, its copies set aside too.
  QDir(path).removeRecursively();
  // The call above removes a folder and this one a file or a link, whichever the last damage left;
  // their results are not checked. A file without read permission goes too, as removal depends on
  // the folder's rights.
  QFile::remove(path);
  // The System filter also lists links that lead nowhere, so a dangling one that was set aside is
  // found.
  for (const QString& aside : QDir(dataDir).entryList({"settings.json.damaged*"}, QDir::AllEntries | QDir::System)) {
    QDir(QDir(dataDir).filePath(aside)).removeRecursively();
    QFile::remove(QDir(dataDir).filePath(aside));
  }
  return damage->second(path, intact.readAll());
}

// Reads the calling thread's rights, clears two of them and writes the rest back unchanged. Needed
// when root is to meet a file's mode as another user would.
void DropFileOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) throw Error("cannot read this process's rights");
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    // A right is one bit in words of 32: number 1 is bit 1 of word 0, and number 33 would be bit 1
    // of word 1. All three sets are cleared, because a right left in the permitted set could be
    // made effective again.
    for (auto* set : {&data[right / 32].effective, &data[right / 32].permitted, &data[right / 32].inheritable}) {
      *set &= ~(1u << (right % 32));
    }
  }
  if (syscall(SYS_capset, &header, data) != 0) throw Error("cannot give up this process's rights");
}

}  // namespace korvel::drive
