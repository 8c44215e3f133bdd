/*
 * Mounts a size-limited tmpfs in a mount namespace of this process and uses up its bytes or its
 * inodes on demand. Mounting comes first, since both ways of filling refuse a folder that is not
 * on a small tmpfs. The fillers lie at the root of that file system under fixed names, so freeing
 * finds them again without any state kept in memory. Mounting reports trouble as text, while
 * filling and freeing throw `Error`.
 */
#include "drive/harness/small_disk.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/base.h"

namespace korvel::drive {
namespace {

// Reads `errno`, so it must run right after the call that failed.
QString Failure(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

bool WriteProcFile(const char* path, const QByteArray& line) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(line) == line.size();
}

// Maps the user and the group to themselves, so that files keep their owners and rights are checked as before.
QString EnterUserNamespace() {
  // Both ids are read before `unshare`: in the new namespace they show as the overflow id until
  // the maps are written.
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Failure("cannot make a user namespace");
  // The order matters: without privileges, the kernel accepts a `gid_map` only after `setgroups`
  // is denied. User 1000 writes "1000 1000 1": the id inside, the id outside, and a range of one.
  if (!WriteProcFile("/proc/self/setgroups", "deny") ||
      !WriteProcFile("/proc/self/uid_map", QByteArray::number(user) + ' ' + QByteArray::number(user) + " 1") ||
      !WriteProcFile("/proc/self/gid_map", QByteArray::number(group) + ' ' + QByteArray::number(group) + " 1")) {
    return "cannot map this user into its namespace";
  }
  return {};
}

// Filling a larger one would fill a disk of the machine's own.
constexpr qint64 kLargestSmallDisk = 64 << 20;

// Taking more would take long.
constexpr qint64 kMostInodesTaken = 20'000;

// Starts from the mount point, so any folder on the disk leads to the same filler: for a disk
// mounted at `/x/disk`, `/x/disk/data` gives `/x/disk/filler`.
QString FillerPath(const QString& folder, const char* name = "filler") {
  return QDir(QStorageInfo(folder).rootPath()).filePath(name);
}

void RequireSmallDisk(const QString& folder) {
  const QStorageInfo disk(folder);
  if (disk.fileSystemType() != "tmpfs" || disk.bytesTotal() > kLargestSmallDisk) {
    throw Error(folder + " does not lie on a small disk of its own");
  }
}

}  // namespace

QString MountSmallDisk(const QString& folder, int kilobytes, int inodes) {
  if (getuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return Failure("cannot make a mount namespace");
  } else if (const QString failure = EnterUserNamespace(); !failure.isEmpty()) {
    return failure;
  }
  // Nothing that is mounted here reaches the namespace that this one came from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Failure("cannot keep mounts private");
  if (!QDir().mkpath(folder)) return "cannot make " + folder;
  QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
  // With 512 kilobytes and 50 inodes the options read "size=512k,mode=0700,nr_inodes=50"; with 0
  // inodes the tmpfs keeps its default limit.
  if (inodes > 0) options += ",nr_inodes=" + QByteArray::number(inodes);
  if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
    return Failure("cannot mount a tmpfs");
  }
  return {};
}

void UnmountSmallDisk(const QString& folder) { umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

void FillDisk(const QString& folder, qint64 leftBytes) {
  RequireSmallDisk(folder);
  const QString path = FillerPath(folder);
  const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (handle < 0) throw Error("cannot make " + path + ": " + strerror(errno));
  const QByteArray block(4096, 'f');
  while (::write(handle, block.constData(), block.size()) > 0) {
  }
  // Saved at once, because the calls below may overwrite `errno`.
  const int full = errno;
  const off_t size = lseek(handle, 0, SEEK_END);
  // A filler of 1,048,576 bytes with 10,240 to leave is cut to 1,038,336. With pages of 4,096
  // bytes that frees two whole pages, 8,192 bytes, as the half-used one stays. Asking for more
  // than the filler holds empties it.
  const bool cut = ftruncate(handle, std::max<off_t>(0, size - leftBytes)) == 0;
  ::close(handle);
  if (full != ENOSPC || !cut) throw Error("cannot fill the disk under " + folder + ": " + strerror(full));
}

void TakeInodes(const QString& folder) {
  RequireSmallDisk(folder);
  struct statvfs disk{};
  if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0 || disk.f_favail > kMostInodesTaken) {
    throw Error(folder + " lies on a disk of too many inodes to take them all");
  }
  const QString fillers = FillerPath(folder, "fillers");
  QDir().mkpath(fillers);
  // `O_EXCL` makes each successful open cost a new inode, so the loop ends at the first `ENOSPC`.
  // Fillers left from an earlier call fail it with `EEXIST`, so `FreeDisk` goes in between.
  for (int number = 0;; ++number) {
    const QByteArray path = QFile::encodeName(QDir(fillers).filePath(QString::number(number)));
    const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (handle < 0) {
      if (errno != ENOSPC) throw Error("cannot take the inodes under " + folder + ": " + strerror(errno));
      return;
    }
    ::close(handle);
  }
}

void FreeDisk(const QString& folder) {
  const QString path = FillerPath(folder);
  if (QFile::exists(path) && !QFile::remove(path)) throw Error("cannot remove " + path);
  const QString fillers = FillerPath(folder, "fillers");
  if (QFileInfo(fillers).isDir() && !QDir(fillers).removeRecursively()) throw Error("cannot remove " + fillers);
}

qint64 FreeBytes(const QString& folder) {
  struct statvfs disk{};
  if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0) return -1;
  // `f_bavail` counts blocks of `f_frsize` bytes: 256 blocks of 4,096 are 1,048,576 bytes. A
  // failed query gives -1, which differs from a full disk's 0.
  return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

}  // namespace korvel::drive
