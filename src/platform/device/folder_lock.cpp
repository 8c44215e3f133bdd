#include "platform/device/folder_lock.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvel::platform {

FolderLock::FolderLock(const QString& folder) {
  const QByteArray path = QFile::encodeName(QDir(folder).filePath("lock"));
  // Closed on exec, so that no program that the app starts keeps the folder.
  handle_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (handle_ < 0) handle_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (handle_ < 0) {
    qWarning("The data folder %s cannot be locked: %s", qUtf8Printable(folder), strerror(errno));
    return;
  }
  if (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(handle_);
    handle_ = -1;
    if (reason == EWOULDBLOCK) throw Error("already running on the data folder " + folder);
    throw Error("cannot lock the data folder " + folder + ": " + strerror(reason));
  }
  // For whoever looks: which process holds it.
  const QByteArray pid = QByteArray::number(::getpid()) + '\n';
  if (::ftruncate(handle_, 0) == 0 && ::write(handle_, pid.constData(), pid.size()) < 0) {
    qInfo("The lock of %s does not name its process", qUtf8Printable(folder));
  }
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) ::close(handle_);
}

}  // namespace korvel::platform
