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
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace korvel::platform {
namespace {

// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

QString Why(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

// The id that `id`, as this process's user namespace shows ids of users or of groups (`kind` is "uid" or "gid"),
// stands for in the namespace that it was made in, by the namespace's map: nullopt where it maps none of its ids to
// `id`. In the system's own namespace, and where the map cannot be read, every id stands for itself.
std::optional<quint32> Outside(quint32 id, const char* kind) {
  QFile map(QString("/proc/self/%1_map").arg(kind));
  if (!map.open(QIODevice::ReadOnly)) return id;
  for (const QByteArray& line : map.readAll().split('\n')) {
    const QList<QByteArray> range = line.simplified().split(' ');
    if (range.size() != 3) continue;
    const quint64 inside = range[0].toULongLong();
    if (inside <= id && id < inside + range[2].toULongLong()) return quint32(range[1].toULongLong() + (id - inside));
  }
  return std::nullopt;
}

// Whether `id`, as the kernel shows an id of users or of groups, stands for one that this process's user namespace
// does not map: the kernel shows every such id as its overflow id, and that id means an unmapped one only where the
// namespace maps none of its own ids to it. In the system's own namespace every id is mapped, and the overflow id is an
// account of its own, as "nobody" is. Where either file cannot be read, it is mapped.
bool IsUnmapped(quint32 id, const char* kind) {
  QFile overflow(QString("/proc/sys/kernel/overflow%1").arg(kind));
  bool read = false;
  if (!overflow.open(QIODevice::ReadOnly) || overflow.readAll().trimmed().toUInt(&read) != id || !read) return false;
  return !Outside(id, kind);
}

// Whether a folder or link of `owner`'s is one that nobody else can change: this user's, the system's, or one whose
// owner the user namespace does not map. Nobody inside the namespace has such an owner's rights, and its root's
// capabilities do not reach an entry whose owner it does not map, so that such a folder is as good as the system's.
bool IsUsersOrSystems(uid_t owner) { return owner == ::geteuid() || owner == 0 || IsUnmapped(owner, "uid"); }

// Whether `group` is the own group of the account `self`, as systems make one for each user: its primary group, named
// after it, that no other account has as its group in any way, neither as a member listed in any entry of its id nor as
// its own primary group. The accounts are those that the system lists, wherever it keeps them.
bool IsOwnGroupOf(uid_t self, gid_t group) {
  std::string name;
  {
    const passwd* user = ::getpwuid(self);
    const ::group* entry = ::getgrgid(group);
    if (user == nullptr || entry == nullptr || user->pw_gid != group) return false;
    if (std::strcmp(user->pw_name, entry->gr_name) != 0) return false;
    name = user->pw_name;
  }
  bool alone = true;
  ::setgrent();
  for (const ::group* entry = ::getgrent(); alone && entry != nullptr; entry = ::getgrent()) {
    if (entry->gr_gid != group) continue;
    for (char** member = entry->gr_mem; alone && *member != nullptr; ++member) alone = name == *member;
  }
  ::endgrent();
  ::setpwent();
  for (const passwd* account = ::getpwent(); alone && account != nullptr; account = ::getpwent()) {
    alone = account->pw_gid != group || account->pw_uid == self;
  }
  ::endpwent();
  return alone;
}

// Whether the group that the kernel shows as `shown` is the user's own group: a folder that such a group may write in
// is still the user's alone, as a folder made under the umask that goes with such groups is. Where a user namespace
// shows the user and the group under other ids, as `unshare -r` shows them as root's, the accounts may name them by
// either: a container's own by the ids shown, the system's by those that they stand for outside. The group must be the
// user's own by both.
bool IsPrivateGroup(gid_t shown) {
  const uid_t self = ::geteuid();
  const std::optional<quint32> outsideSelf = Outside(self, "uid");
  const std::optional<quint32> outside = Outside(shown, "gid");
  if (!outsideSelf || !outside || !IsOwnGroupOf(self, shown)) return false;
  return (*outsideSelf == self && *outside == shown) || IsOwnGroupOf(*outsideSelf, *outside);
}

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
QString WhyOthersWrite(int handle, const struct stat& status) {
  const QString byMode = QString("may be written by other users (mode %1); it must be this user's alone")
                             .arg(status.st_mode & 07777, 4, 8, QChar('0'));
  const auto list = AccessList(handle);
  if (!list) return "has an access list that cannot be read; it must be this user's alone";
  if (list->empty()) {
    const bool group = (status.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(status.st_gid);
    return (status.st_mode & S_IWOTH) != 0 || group ? byMode : QString();
  }
  const auto mask = std::ranges::find(*list, ACL_MASK, &AccessEntry::tag);
  const quint16 bound = mask == list->end() ? ACL_READ | ACL_WRITE | ACL_EXECUTE : mask->permissions;
  for (const auto& [tag, permissions, id] : *list) {
    const bool masked = tag == ACL_USER || tag == ACL_GROUP || tag == ACL_GROUP_OBJ;
    if ((permissions & (masked ? bound : permissions) & ACL_WRITE) == 0) continue;
    if (tag == ACL_OTHER || (tag == ACL_GROUP_OBJ && !IsPrivateGroup(status.st_gid))) return byMode;
    if ((tag == ACL_USER && id != ::geteuid() && id != 0) || (tag == ACL_GROUP && !IsPrivateGroup(id))) {
      return "may be written by other users through its access list; it must be this user's alone";
    }
  }
  return {};
}

// Whether the folder that `handle` is open on is one that every user may add to.
bool IsShared(int handle) {
  struct stat status{};
  return ::fstat(handle, &status) == 0 && !WhyOthersWrite(handle, status).isEmpty();
}

// Why the link `entry` in a folder that every user may add to is not this user's or root's: anyone else who made it may
// turn it. There an owner that the user namespace does not map may be any user outside it, and is not taken. Empty
// when it is.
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
  if (!IsUsersOrSystems(status.st_uid)) return "belongs to another user; it must be this user's own";
  if (shared && (status.st_mode & S_ISVTX) != 0) return {};
  return WhyOthersWrite(handle, status);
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
    // Whoever made an entry in a folder that every user may add to may turn it, and one whose owner the namespace does
    // not map may be any user's outside it.
    if (way.LastShared() && !S_ISLNK(entry.st_mode) && IsUnmapped(entry.st_uid, "uid")) {
      return refuse(at,
                    "belongs to a user whom this user namespace does not show, in a folder that every user may add "
                    "to; it must be this user's own");
    }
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
