#include "platform/device/folder_lock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/own_files.h"
#include "platform/device/users_alone.h"

namespace korvel::platform {
namespace {

// What the user can do about a data folder that is refused as not theirs alone.
constexpr char kRemedy[] = "; give --data-dir a folder whose way from / only this user and the system can change";

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the folder that `handle` locks is still the one at `path`, and not one that was moved away meanwhile.
bool StillAt(int handle, const QByteArray& path) {
  struct stat locked{};
  struct stat present{};
  return ::fstat(handle, &locked) == 0 && ::stat(path.constData(), &present) == 0 && SameFile(locked, present);
}

// The folder, reached from "/" through folders that no other user can turn (users_alone.h), so that nobody else can
// lead its path into another folder of the user's; the missing ones are made for the user alone. Opened to be read,
// as a folder that this user may not read cannot be locked.
int OpenUsersAlone(const QString& folder) {
  const ReachedFolder reached = ReachUsersAlone(folder);
  if (reached.handle < 0) throw Error("cannot lock the data folder " + folder + ": " + reached.why + kRemedy);
  const int handle = ::openat(reached.handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int reason = errno;
  ::close(reached.handle);
  if (handle < 0) throw Error("cannot lock the data folder " + folder + ": " + strerror(reason));
  return handle;
}

// The folder holds the account's credential, and whoever may write in it could put a file of their own in the place
// of the settings. Read through the locked handle, so that it is the folder that is locked.
void CheckOwnership(int handle, const QString& folder) {
  if (const QString why = WhyNotUsersAlone(handle); !why.isEmpty())
    throw Error("the data folder " + folder + ' ' + why + kRemedy);
}

}  // namespace

FolderLock::FolderLock(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  // A few rounds, for a folder that is replaced while it is being locked.
  for (int round = 0; round < 3; ++round) {
    // Closed on exec, so that no program that the app starts keeps the folder.
    handle_ = OpenUsersAlone(folder);
    if (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
      const int reason = errno;
      ::close(handle_);
      handle_ = -1;
      if (reason == EWOULDBLOCK) throw Error("already running on the data folder " + folder);
      throw Error("cannot lock the data folder " + folder + ": " + strerror(reason));
    }
    if (StillAt(handle_, path)) {
      try {
        CheckOwnership(handle_, folder);
      } catch (const Error&) {
        ::close(std::exchange(handle_, -1));
        throw;
      }
      AddOwnRoot(folder, handle_);
      return;
    }
    ::close(handle_);
    handle_ = -1;
  }
  throw Error("cannot lock the data folder " + folder + ": it is being replaced");
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) ::close(handle_);
}

}  // namespace korvel::platform
