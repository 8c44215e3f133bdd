#include "platform/device/users_alone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/device/namespace_ids.h"

namespace korvel::platform {
namespace {

// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

QString Why(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

constexpr char kAnothers[] = "belongs to another user; it must be this user's own";

constexpr char kAccessList[] = "system.posix_acl_access";

struct AccessEntry {
  quint16 tag;
  quint16 permissions;
  quint32 id;
};

// The folder's access list, where it has one beyond its mode: empty where it has none, nullopt where it cannot be
// read. A handle that only leads on is read through its path in /proc.
std::optional<std::vector<AccessEntry>> AccessList(int handle) {
  const auto read = [handle](char* into, size_t size) {
    const ssize_t length = ::fgetxattr(handle, kAccessList, into, size);
    if (length >= 0 || errno != EBADF) return length;
    return ::getxattr(QByteArray("/proc/self/fd/" + QByteArray::number(handle)).constData(), kAccessList, into, size);
  };
  const ssize_t size = read(nullptr, 0);
  if (size < 0)
    return errno == ENODATA || errno == EOPNOTSUPP ? std::optional(std::vector<AccessEntry>()) : std::nullopt;
  QByteArray bytes(size, Qt::Uninitialized);
  const ssize_t length = read(bytes.data(), bytes.size());
  const auto* header = reinterpret_cast<const posix_acl_xattr_header*>(bytes.constData());
  if (length < qsizetype(sizeof(*header)) || (length - sizeof(*header)) % sizeof(posix_acl_xattr_entry) != 0 ||
      qFromLittleEndian(header->a_version) != POSIX_ACL_XATTR_VERSION) {
    return std::nullopt;
  }
  std::vector<AccessEntry> entries;
  for (qsizetype at = sizeof(*header); at < length; at += sizeof(posix_acl_xattr_entry)) {
    const auto* entry = reinterpret_cast<const posix_acl_xattr_entry*>(bytes.constData() + at);
    entries.push_back(
        {qFromLittleEndian(entry->e_tag), qFromLittleEndian(entry->e_perm), qFromLittleEndian(entry->e_id)});
  }
  return entries;
}

// Why others than the user may write in the folder, or an empty text where nobody else may: by its mode, or where it
// has an access list, by that list, in which the mask bounds what a named user or group and the folder's group get
// (the mode's group bits then show the mask). A user named there is another unless it is this user or root, who may
// write anyway; one that the namespace does not map was given the right on purpose, unlike an owner, and is another.
QString WhyOthersWrite(const NamespaceIds& ids, int handle, const struct stat& status) {
  const QString byMode = QString("may be written by other users (mode %1); it must be this user's alone")
                             .arg(status.st_mode & 07777, 4, 8, QChar('0'));
  const auto list = AccessList(handle);
  if (!list) return "has an access list that cannot be read; it must be this user's alone";
  if (list->empty()) {
    const bool group = (status.st_mode & S_IWGRP) != 0 && !ids.IsPrivateGroup(status.st_gid);
    return (status.st_mode & S_IWOTH) != 0 || group ? byMode : QString();
  }
  const auto mask = std::ranges::find(*list, ACL_MASK, &AccessEntry::tag);
  const quint16 bound = mask == list->end() ? ACL_READ | ACL_WRITE | ACL_EXECUTE : mask->permissions;
  for (const auto& [tag, permissions, id] : *list) {
    const bool masked = tag == ACL_USER || tag == ACL_GROUP || tag == ACL_GROUP_OBJ;
    if ((permissions & (masked ? bound : permissions) & ACL_WRITE) == 0) continue;
    if (tag == ACL_OTHER || (tag == ACL_GROUP_OBJ && !ids.IsPrivateGroup(status.st_gid))) return byMode;
    if ((tag == ACL_USER && id != ::geteuid() && id != 0) || (tag == ACL_GROUP && !ids.IsPrivateGroup(id))) {
      return "may be written by other users through its access list; it must be this user's alone";
    }
  }
  return {};
}

// Whether the folder that `handle` is open on is one that every user may add to.
bool IsShared(const NamespaceIds& ids, int handle) {
  struct stat status{};
  return ::fstat(handle, &status) == 0 && !WhyOthersWrite(ids, handle, status).isEmpty();
}

// Why an entry in a folder that every user may add to is not surely this user's or root's: whoever made it may turn
// it, and an owner shown as the overflow id may be anyone outside the user namespace. Empty when it is.
QString WhyNotOwnInShared(const NamespaceIds& ids, const struct stat& entry) {
  constexpr char kShared[] = "in a folder that every user may add to; it must be this user's own";
  if (ids.IsUsersOrRoots(entry.st_uid)) return {};
  if (S_ISLNK(entry.st_mode)) return QString("is a link that belongs to another user, ") + kShared;
  if (ids.MayBeUnmapped(entry.st_uid))
    return QString("belongs to a user whom this user namespace does not show, ") + kShared;
  if (!ids.IsUsersOrSystems(entry.st_uid)) return kAnothers;
  return QString("belongs to another user, ") + kShared;
}

// The folders reached so far, from "/" down, each held open, so that each step is taken from the folder that was
// checked.
class Way {
 public:
  explicit Way(const NamespaceIds& ids) : ids_(ids) {}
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
  void Push(int handle, const QString& name) { folders_.push_back({handle, name, IsShared(ids_, handle)}); }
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
  const NamespaceIds& ids_;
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

namespace {

QString WhyNotUsersAlone(const NamespaceIds& ids, int handle, bool shared) {
  struct stat status{};
  if (::fstat(handle, &status) != 0) return Why("cannot be read");
  if (!ids.IsUsersOrSystems(status.st_uid)) return kAnothers;
  if (shared && (status.st_mode & S_ISVTX) != 0) return {};
  return WhyOthersWrite(ids, handle, status);
}

}  // namespace

QString WhyNotUsersAlone(int handle, bool shared) { return WhyNotUsersAlone(NamespaceIds(), handle, shared); }

ReachedFolder ReachUsersAlone(const QString& path) {
  const auto refuse = [](const QString& at, const QString& why) { return ReachedFolder{.why = at + ' ' + why}; };
  const NamespaceIds ids;
  Way way(ids);
  const int top = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (top < 0) return refuse("/", Why("cannot be opened"));
  way.Push(top, {});
  if (const QString why = WhyNotUsersAlone(ids, top, true); !why.isEmpty()) return refuse("/", why);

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
    // Nobody else may change an entry where it stands, unless everyone may add to its folder: then only its owner.
    if (way.LastShared()) {
      if (const QString why = WhyNotOwnInShared(ids, entry); !why.isEmpty()) return refuse(at, why);
    }
    if (S_ISLNK(entry.st_mode)) {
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
    if (const QString why = WhyNotUsersAlone(ids, next, true); !why.isEmpty()) return refuse(at, why);
  }
  return {::fcntl(way.Last(), F_DUPFD_CLOEXEC, 0), {}};
}

}  // namespace korvel::platform
