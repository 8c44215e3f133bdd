#pragma once

#include <QString>

#include "platform/base.h"

namespace korvel::platform {

// Keeps a data folder to one process while it lives. The folder itself is locked, not a file in it: no entry that
// someone put there (a link, a file deleted or replaced while the app runs) can lead the lock elsewhere or let a second
// process in, and no file is written. The system lets go of the lock when the process ends, even by a kill, so the next
// process simply takes it. The folder that it locked is the root of the app's own files for the run (own_files.h).
class FolderLock {
 public:
  // Makes the folder and the missing ones on its way for the user alone. Throws an `Error`, in one line, when another
  // process holds the folder, when this user may not read it (then it cannot be locked), or when it, or a folder or
  // link on its way from "/", belongs to another user or others may write in it; that line then says what to do.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int handle_ = -1;
};

}  // namespace korvel::platform
