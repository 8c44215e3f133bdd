#include "platform/device/users_alone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvel::platform {
namespace {

// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

QString Why(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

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

bool OthersWrite(const struct stat& status) {
  return (status.st_mode & S_IWOTH) != 0 || ((status.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(status.st_gid));
}

// Whether the folder that `handle` is open on is one that every user may add to.
bool IsShared(int handle) {
  struct stat status{};
  return ::fstat(handle, &status) == 0 && OthersWrite(status);
}

// Why the link `entry` in a folder that every user may add to is not this user's or the system's: anyone else who
// made it may turn it. Empty when it is.
QString WhyNotUsersLink(int at, const char* entry) {
  struct stat status{};
  if (::fstatat(at, entry, &status, AT_SYMLINK_NOFOLLOW) != 0) return Why("cannot be read");
  if (status.st_uid == ::geteuid() || status.st_uid == 0) return {};
  return "belongs to another user, in a folder that every user may add to; it must be this user's own";
}

// The folders reached so far, from "/" down, each held open, so that each step is taken from the folder that was
// checked.
class Way {
 public:
  Way() = default;
  Way(const Way&) = delete;
  Way& operator=(const Way&) = delete;
  ~Way() {
    for (const Folder& folder : folders_) ::close(folder.handle);
  }

  int Last() const { return folders_.back().handle; }
  bool LastShared() const { return folders_.back().shared; }
  QString Path(const QString& step) const {
    QString path;
    for (const Folder& folder : folders_) path += folder.name.isEmpty() ? QString() : '/' + folder.name;
    return path + '/' + step;
  }
  // An empty name for "/".
  void Push(int handle, const QString& name) { folders_.push_back({handle, name, IsShared(handle)}); }
  void Up() {
    if (folders_.size() > 1) Drop();
  }
  void ToTop() {
    while (folders_.size() > 1) Drop();
  }

 private:
  struct Folder {
    int handle;
    QString name;
    bool shared;
  };
  void Drop() {
    ::close(folders_.back().handle);
    folders_.pop_back();
  }
  std::vector<Folder> folders_;
};

QStringList Steps(const QString& path) { return path.split('/', Qt::SkipEmptyParts); }

// The entry's link target, or empty when it cannot be read.
QString LinkTarget(int at, const QByteArray& name) {
  QByteArray target(4096, Qt::Uninitialized);
  const ssize_t length = ::readlinkat(at, name.constData(), target.data(), target.size());
  return length > 0 && length < target.size() ? QFile::decodeName(target.left(length)) : QString();
}

}  // namespace

int OpenFolderAt(int at, const char* name, int flags) {
  const int handle = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
  if (handle >= 0 || errno != EACCES) return handle;
  return ::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
}

QString WhyNotUsersAlone(int handle, bool shared) {
  struct stat status{};
  if (::fstat(handle, &status) != 0) return Why("cannot be read");
  if (status.st_uid != ::geteuid() && status.st_uid != 0) return "belongs to another user; it must be this user's own";
  if (OthersWrite(status) && !(shared && (status.st_mode & S_ISVTX) != 0)) {
    return QString("may be written by other users (mode %1); it must be this user's alone")
        .arg(status.st_mode & 07777, 4, 8, QChar('0'));
  }
  return {};
}

ReachedFolder ReachUsersAlone(const QString& path) {
  const auto refuse = [](const QString& at, const QString& why) { return ReachedFolder{.why = at + ' ' + why}; };
  Way way;
  const int top = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) return refuse("/", Why("cannot be opened"));
  way.Push(top, {});
  if (const QString why = WhyNotUsersAlone(top, true); !why.isEmpty()) return refuse("/", why);

  const QStringList absolute = Steps(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  std::deque<QString> steps(absolute.begin(), absolute.end());
  int links = 0;
  while (!steps.empty()) {
    const QString step = steps.front();
    steps.pop_front();
    if (step == ".") continue;
    if (step == "..") {
      way.Up();
      continue;
    }
    const QString at = way.Path(step);
    const QByteArray name = QFile::encodeName(step);
    struct stat entry{};
    int found = ::fstatat(way.Last(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW);
    if (found != 0 && errno == ENOENT) {
      if (::mkdirat(way.Last(), name.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(at, Why("cannot be made"));
      found = ::fstatat(way.Last(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW);
    }
    if (found != 0) return refuse(at, Why("cannot be read"));
    if (S_ISLNK(entry.st_mode)) {
      // Nobody else may change a link where it stands, unless everyone may add to its folder: then only its owner.
      if (way.LastShared()) {
        if (const QString why = WhyNotUsersLink(way.Last(), name.constData()); !why.isEmpty()) {
          return refuse(at, "is a link that " + why);
        }
      }
      const QString target = LinkTarget(way.Last(), name);
      if (target.isEmpty()) return refuse(at, Why("is a link that cannot be read"));
      if (++links > kMostLinks) return refuse(at, "leads through too many links");
      if (target.startsWith('/')) way.ToTop();
      const QStringList inner = Steps(target);
      steps.insert(steps.begin(), inner.begin(), inner.end());
      continue;
    }
    const int next = OpenFolderAt(way.Last(), name.constData(), O_NOFOLLOW);
    if (next < 0) return refuse(at, Why("cannot be opened as a folder"));
    way.Push(next, step);
    if (const QString why = WhyNotUsersAlone(next, true); !why.isEmpty()) return refuse(at, why);
  }
  return {::fcntl(way.Last(), F_DUPFD_CLOEXEC, 0), {}};
}

}  // namespace korvel::platform
