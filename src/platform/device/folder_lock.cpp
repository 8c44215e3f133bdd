#include "platform/device/folder_lock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/own_files.h"

namespace korvel::platform {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the folder that `handle` locks is still the one at `path`, and not one that was moved away meanwhile.
bool StillAt(int handle, const QByteArray& path) {
  struct stat locked{};
  struct stat present{};
  return ::fstat(handle, &locked) == 0 && ::stat(path.constData(), &present) == 0 && SameFile(locked, present);
}

// Whether `group` is the user's own group, named after the user and with no other members, as systems make one for
// each user: a folder that such a group may write in is still the user's alone, as a folder made under the umask
// that goes with such groups is.
bool IsPrivateGroup(gid_t group) {
  const passwd* user = ::getpwuid(::geteuid());
  const ::group* entry = ::getgrgid(group);
  if (user == nullptr || entry == nullptr || user->pw_gid != group) return false;
  if (std::strcmp(user->pw_name, entry->gr_name) != 0) return false;
  for (char** member = entry->gr_mem; *member != nullptr; ++member) {
    if (std::strcmp(*member, user->pw_name) != 0) return false;
  }
  return true;
}

// The folder holds the account's credential, and whoever may write in it could put a file of their own in the place
// of the settings: as careful programs do with their private folders, only its user (or the system) may own it, and
// nobody else may write in it. Read through the locked handle, so that it is the folder that is locked.
void CheckOwnership(int handle, const QString& folder) {
  struct stat status{};
  if (::fstat(handle, &status) != 0) throw Error("cannot lock the data folder " + folder + ": " + strerror(errno));
  if (status.st_uid != ::geteuid() && status.st_uid != 0) {
    throw Error("the data folder " + folder + " belongs to another user; it must be this user's own");
  }
  const bool othersWrite = (status.st_mode & S_IWOTH) != 0;
  const bool groupWrites = (status.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(status.st_gid);
  if (othersWrite || groupWrites) {
    throw Error(QString("the data folder %1 may be written by other users (mode %2); it must be this user's alone")
                    .arg(folder)
                    .arg(status.st_mode & 07777, 4, 8, QChar('0')));
  }
}

}  // namespace

FolderLock::FolderLock(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  // A few rounds, for a folder that is replaced while it is being locked.
  for (int round = 0; round < 3; ++round) {
    // Closed on exec, so that no program that the app starts keeps the folder.
    handle_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that this user may write but not read cannot be locked, and two processes would share it.
    if (handle_ < 0) throw Error("cannot lock the data folder " + folder + ": " + strerror(errno));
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
