#include "platform/device/kept_file.h"

#include <QFileInfo>
#include <QSet>

#include "platform/device/own_files.h"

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

// Every byte is written and synced before the new entry takes the place of the old one: a file system that is full can
// still let a small write into the buffer and the rename go ahead, which would leave an empty or cut file in the place
// of a whole one. The new entry replaces the entry itself, never what a link there points to (own_files.h).
void WriteWhole(const QString& path, const QByteArray& bytes, FileAccess access) {
  const auto refuse = [&](const QString& why) {
    throw StorageRefused(QString("the storage does not keep %1: it %2").arg(path, why));
  };
  QString why;
  const auto folder = OwnFolder::Make(Folder(path), &why);
  if (!folder) refuse("cannot be opened: " + why);
  why = folder->Replace(QFileInfo(path).fileName(), bytes, access == FileAccess::OwnerOnly);
  if (!why.isEmpty()) refuse(why);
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
