#include "platform/device/kept_file.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <unistd.h>

namespace korvel::platform {
namespace {

struct StorageState {
  QSet<QString> refusing;
  int refusals = 0;
  Event<> began;
};

StorageState& State() {
  // Never destroyed, so that a write during the exit still finds it.
  static auto* state = new StorageState;
  return *state;
}

QString Folder(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

// A short write, a failed flush and a failed sync are all checked before the commit: a file system that is full can
// still let a small write into the buffer and the rename go ahead, which would leave an empty or cut file in the place
// of a whole one.
void WriteWhole(const QString& path, const QByteArray& bytes, FileAccess access) {
  QSaveFile file(path);
  const auto refuse = [&](const QString& why) {
    file.cancelWriting();
    throw StorageRefused(QString("the storage does not keep %1: it %2").arg(path, why));
  };
  if (!QDir().mkpath(Folder(path))) refuse("has no folder, and none can be made: " + qt_error_string(errno));
  if (!file.open(QIODevice::WriteOnly)) refuse("cannot be opened: " + file.errorString());
  if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    refuse("cannot be kept to its owner: " + file.errorString());
  }
  if (const qint64 written = file.write(bytes); written != bytes.size()) {
    refuse(QString("cannot be written whole (%1 of %2 bytes)").arg(written).arg(bytes.size()));
  }
  if (!file.flush() || file.error() != QFileDevice::NoError) refuse("cannot be flushed: " + file.errorString());
  if (::fsync(file.handle()) != 0) refuse("cannot be brought to the disk: " + qt_error_string(errno));
  if (!file.commit()) throw StorageRefused(QString("the storage does not keep %1: %2").arg(path, file.errorString()));
}

void Storage::Note(const QString& folder, bool kept) {
  StorageState& state = State();
  if (kept) {
    state.refusing.remove(folder);
    return;
  }
  const bool begins = state.refusing.isEmpty();
  state.refusing.insert(folder);
  if (!begins) return;
  ++state.refusals;
  state.began.Raise();
}

int Storage::Refusals() { return State().refusals; }

bool Storage::IsRefusing() { return !State().refusing.isEmpty(); }

Event<>& Storage::OnRefusing() { return State().began; }

void KeepFile(const QString& path, const QByteArray& bytes, FileAccess access) {
  try {
    WriteWhole(path, bytes, access);
  } catch (const StorageRefused&) {
    Storage::Note(Folder(path), false);
    throw;
  }
  Storage::Note(Folder(path), true);
}

}  // namespace korvel::platform
