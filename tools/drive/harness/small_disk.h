#pragma once

#include <QString>

namespace korvel::drive {

// A file system of a few kilobytes, on which a full disk can be tried: a tmpfs, mounted in a mount namespace of this
// process and its children alone, so that it goes with them however they end. Root mounts it as it is; another user
// first makes a user namespace of its own that maps it to itself, as `unshare -rm` does. The process must not have
// started a thread yet. With `inodes`, it holds no more files and folders than that, so that they can run out too.
// Gives why it cannot be mounted here, or nothing.
QString MountSmallDisk(const QString& folder, int kilobytes, int inodes = 0);

// Unmounts it, so that its folder can be removed.
void UnmountSmallDisk(const QString& folder);

// Fills the file system that holds `folder`, which must be a small disk, until no more than `leftBytes` are free: a
// file `filler` at the root of that file system is written in blocks until the disk refuses one, and then cut back by
// `leftBytes`.
void FillDisk(const QString& folder, qint64 leftBytes = 0);
// Takes every free inode of that small disk, which must hold few of them, with empty files in a folder `fillers` at
// its root: no file can then be made, however many bytes are free.
void TakeInodes(const QString& folder);
// Takes both fillers away again.
void FreeDisk(const QString& folder);
qint64 FreeBytes(const QString& folder);

}  // namespace korvel::drive
