#pragma once

#include <QString>

#include "platform/base.h"

namespace korvel::platform {

// Keeps a data folder to one process while it lives. The system lets go of the lock when the process ends, even by a
// kill, so the lock file that a dead process leaves behind is simply taken over.
class FolderLock {
 public:
  // Throws an `Error` when another process holds the folder. A folder that this user may not write cannot be locked,
  // and is taken as it is: nothing can be stored in it either.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int handle_ = -1;
};

}  // namespace korvel::platform
