#include "platform/device/own_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvel::platform {
namespace {

// A folder that this user may search but not read is still reached, through a handle that only leads on.
int OpenFolderAt(int at, const char* name, int flags) {
  const int handle = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
  if (handle >= 0 || errno != EACCES) return handle;
  return ::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
}

// A root, and the folder that it was when it was taken, held open for the run once it has been reached.
struct Root {
  QString path;
  int folder = -1;
};

std::mutex rootsGuard;
std::vector<Root>& Roots() {
  // Never destroyed, so that a write during the exit still finds them.
  static auto* roots = new std::vector<Root>;
  return *roots;
}

QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool Within(const QString& path, const QString& root) {
  return path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
}

// The root that `path` lies in, and the steps below it.
std::pair<QString, QStringList> Split(const QString& path) {
  const QString absolute = Absolute(path);
  const std::scoped_lock locked(rootsGuard);
  QString root = absolute;
  qsizetype longest = -1;
  for (const Root& candidate : Roots()) {
    if (Within(absolute, candidate.path) && candidate.path.size() > longest) {
      root = candidate.path;
      longest = candidate.path.size();
    }
  }
  return {root, absolute.mid(root.size()).split('/', Qt::SkipEmptyParts)};
}

// A new handle of the folder that the root was when it was first reached, so that a link or a folder put in its place
// later leads nowhere else; a path below no root is followed wherever it leads, as it stands now. -1, with `errno`
// set, when it cannot be reached.
int OpenRoot(const QString& root, bool make) {
  int folder = -1;
  int reason = 0;
  {
    const std::scoped_lock locked(rootsGuard);
    const auto taken = std::ranges::find(Roots(), root, &Root::path);
    if (taken != Roots().end() && taken->folder >= 0) {
      folder = OpenFolderAt(taken->folder, ".", 0);
    } else {
      if (make) QDir().mkpath(root);
      folder = OpenFolderAt(AT_FDCWD, QFile::encodeName(root).constData(), 0);
      if (folder >= 0 && taken != Roots().end()) taken->folder = OpenFolderAt(folder, ".", 0);
    }
    reason = errno;
  }
  errno = reason;
  return folder;
}

QByteArray Name(const QString& name) { return QFile::encodeName(name); }

EntryKind KindAt(int folder, const char* name) {
  struct stat entry{};
  if (::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::None;
  if (S_ISLNK(entry.st_mode)) return EntryKind::Link;
  if (S_ISDIR(entry.st_mode)) return EntryKind::Folder;
  return S_ISREG(entry.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Tried again while a signal interrupts it.
template <class Call>
auto Retried(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

QString Why(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

// The new entry that `Replace` writes for `name` is `<name>.new-` and six of these, at random; nothing else is named so
// by the app, and `KeptNameOf` reads the form back from these same constants.
constexpr char kTemporaryMark[] = ".new-";
constexpr QLatin1StringView kTemporaryLetters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
constexpr int kTemporaryLength = 6;

QString TemporaryName(const QString& name) {
  QString temporary = name + kTemporaryMark;
  for (int letter = 0; letter < kTemporaryLength; ++letter) {
    temporary += kTemporaryLetters[QRandomGenerator::global()->bounded(int(kTemporaryLetters.size()))];
  }
  return temporary;
}

// The name that `entry` would be a new entry of, as `TemporaryName` makes one; empty for any other entry.
QString KeptNameOf(const QString& entry) {
  const qsizetype kept = entry.size() - kTemporaryLength - qsizetype(std::size(kTemporaryMark) - 1);
  if (kept <= 0 || !QStringView(entry).sliced(kept).startsWith(QLatin1StringView(kTemporaryMark))) return {};
  const QStringView letters = QStringView(entry).last(kTemporaryLength);
  const bool made = std::ranges::all_of(letters, [](QChar letter) { return kTemporaryLetters.contains(letter); });
  return made ? entry.left(kept) : QString();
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

}  // namespace

QString WhyNotUsersAlone(int handle, bool shared) {
  struct stat status{};
  if (::fstat(handle, &status) != 0) return Why("cannot be read");
  if (status.st_uid != ::geteuid() && status.st_uid != 0) return "belongs to another user; it must be this user's own";
  const bool othersWrite = (status.st_mode & S_IWOTH) != 0;
  const bool groupWrites = (status.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(status.st_gid);
  if ((othersWrite || groupWrites) && !(shared && (status.st_mode & S_ISVTX) != 0)) {
    return QString("may be written by other users (mode %1); it must be this user's alone")
        .arg(status.st_mode & 07777, 4, 8, QChar('0'));
  }
  return {};
}

void AddOwnRoot(const QString& folder, int taken) {
  const QString path = Absolute(folder);
  const std::scoped_lock locked(rootsGuard);
  auto root = std::ranges::find(Roots(), path, &Root::path);
  if (root == Roots().end()) root = Roots().insert(Roots().end(), Root{path});
  if (root->folder >= 0) ::close(root->folder);
  root->folder = taken >= 0 ? OpenFolderAt(taken, ".", 0) : -1;
}

std::optional<OwnFolder> OwnFolder::Find(const QString& path) { return Reach(path, Reaching::Find, nullptr); }

std::optional<OwnFolder> OwnFolder::Make(const QString& path, QString* why) { return Reach(path, Reaching::Make, why); }

std::optional<OwnFolder> OwnFolder::MakeUsersAlone(const QString& path, QString* why) {
  return Reach(path, Reaching::MakeUsersAlone, why);
}

std::optional<OwnFolder> OwnFolder::Reach(const QString& path, Reaching how, QString* why) {
  const bool make = how != Reaching::Find;
  const bool alone = how == Reaching::MakeUsersAlone;
  const auto [root, steps] = Split(path);
  const auto fail = [why](QString reason) -> std::optional<OwnFolder> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::optional<OwnFolder> folder;
  if (const int handle = OpenRoot(root, make); handle >= 0) {
    folder.emplace(OwnFolder(handle));
  } else {
    return fail(Why(make ? "its folder cannot be made" : "its folder cannot be opened"));
  }
  QString reached = root;
  // Checked through the handle that leads on, so that it is the folder that was checked that is used.
  const auto notAlone = [&](bool shared) {
    const QString reason = alone ? WhyNotUsersAlone(folder->handle_, shared) : QString();
    return reason.isEmpty() ? reason : reached + ' ' + reason;
  };
  if (const QString reason = notAlone(true); !reason.isEmpty()) return fail(reason);
  for (const QString& step : steps) {
    const QByteArray name = Name(step);
    const EntryKind kind = KindAt(folder->handle_, name.constData());
    if (kind == EntryKind::Link && make && ::unlinkat(folder->handle_, name.constData(), 0) != 0) {
      return fail(Why("a link in the place of a folder cannot be removed"));
    }
    if ((kind == EntryKind::None || kind == EntryKind::Link) && make &&
        ::mkdirat(folder->handle_, name.constData(), alone ? 0700 : 0777) != 0 && errno != EEXIST) {
      return fail(Why("its folder cannot be made"));
    }
    const int next = OpenFolderAt(folder->handle_, name.constData(), O_NOFOLLOW);
    if (next < 0) return fail(Why("its folder cannot be opened"));
    folder.emplace(OwnFolder(next));
    reached += '/' + step;
    if (const QString reason = notAlone(false); !reason.isEmpty()) return fail(reason);
  }
  if (alone && ::fchmod(folder->handle_, 0700) != 0) return fail(reached + ' ' + Why("cannot be kept to its user"));
  return folder;
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

OwnFolder::~OwnFolder() {
  if (handle_ >= 0) ::close(handle_);
}

QString OwnFolder::Path() const {
  const QString path = QFile::symLinkTarget("/proc/self/fd/" + QString::number(handle_));
  return path.startsWith('/') ? path : QString();
}

EntryKind OwnFolder::Kind(const QString& name) const { return KindAt(handle_, Name(name).constData()); }

QStringList OwnFolder::Names() const {
  QStringList names;
  const int listing = ::openat(handle_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return names;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names << QFile::decodeName(entry->d_name);
    }
  }
  ::closedir(entries);
  return names;
}

// Not blocking, so that a pipe in the place of a file cannot hold the app.
FileBytes OwnFolder::Read(const QString& name) const {
  const int file = ::openat(handle_, Name(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {errno == EACCES || errno == EPERM ? Reading::Denied : Reading::Failed};
  FileBytes read;
  struct stat status{};
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    char block[64 * 1024];
    for (;;) {
      const ssize_t got = Retried([&] { return ::read(file, block, sizeof block); });
      if (got <= 0) {
        read.reading = got == 0 ? Reading::Read : Reading::Failed;
        break;
      }
      read.bytes.append(block, got);
    }
  }
  ::close(file);
  if (read.reading != Reading::Read) read.bytes.clear();
  return read;
}

QString OwnFolder::Replace(const QString& name, const QByteArray& bytes, bool ownerOnly) const {
  QByteArray temporary;
  int file = -1;
  for (int attempt = 0; attempt < 10 && file < 0; ++attempt) {
    temporary = Name(TemporaryName(name));
    file = ::openat(handle_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    ownerOnly ? 0600 : 0666);
    if (file < 0 && errno != EEXIST) break;
  }
  if (file < 0) return Why("cannot be opened");
  const auto refuse = [&](QString why) {
    if (file >= 0) ::close(file);
    ::unlinkat(handle_, temporary.constData(), 0);
    return why;
  };
  if (ownerOnly && ::fchmod(file, 0600) != 0) return refuse(Why("cannot be kept to its owner"));
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t wrote = Retried([&] { return ::write(file, bytes.constData() + written, bytes.size() - written); });
    if (wrote <= 0) {
      const QString reason = wrote < 0 ? strerror(errno) : "nothing more is taken";
      return refuse(QString("cannot be written whole (%1 of %2 bytes): %3").arg(written).arg(bytes.size()).arg(reason));
    }
    written += wrote;
  }
  if (Retried([&] { return ::fsync(file); }) != 0) return refuse(Why("cannot be brought to the disk"));
  // An error of the close may be the write's own, on a file system that reports it late.
  if (::close(std::exchange(file, -1)) != 0 && errno != EINTR) return refuse(Why("cannot be closed"));
  if (::renameat(handle_, temporary.constData(), handle_, Name(name).constData()) != 0) {
    return refuse(Why("cannot take the place of the old one"));
  }
  // Without this, a power cut could bring the old entry back. The new one stands, so a folder that cannot be synced
  // (a handle that only leads on, a file system that does not sync folders) refuses nothing.
  if (Retried([&] { return ::fsync(handle_); }) != 0 && errno != EBADF && errno != EINVAL) {
    qInfo("The folder of %s cannot be synced: %s", qUtf8Printable(name), strerror(errno));
  }
  return {};
}

bool OwnFolder::Remove(const QString& name) const {
  const QByteArray entry = Name(name);
  if (KindAt(handle_, entry.constData()) == EntryKind::Folder) {
    const int inner = OpenFolderAt(handle_, entry.constData(), O_NOFOLLOW);
    if (inner < 0) return false;
    const OwnFolder folder(inner);
    for (const QString& each : folder.Names()) folder.Remove(each);
    return ::unlinkat(handle_, entry.constData(), AT_REMOVEDIR) == 0;
  }
  return ::unlinkat(handle_, entry.constData(), 0) == 0;
}

bool OwnFolder::Rename(const QString& name, const QString& newName) const {
  const QByteArray from = Name(name);
  const QByteArray to = Name(newName);
  if (::renameat2(handle_, from.constData(), handle_, to.constData(), RENAME_NOREPLACE) == 0) return true;
  // A file system that cannot promise it: the name was seen free just before.
  return errno == EINVAL && KindAt(handle_, to.constData()) == EntryKind::None &&
         ::renameat(handle_, from.constData(), handle_, to.constData()) == 0;
}

void OwnFolder::RemoveTemporaries(const std::function<bool(const QString&)>& isKept) const {
  for (const QString& name : Names()) {
    const QString kept = KeptNameOf(name);
    const EntryKind kind = Kind(name);
    if (!kept.isEmpty() && isKept(kept) && (kind == EntryKind::File || kind == EntryKind::Link)) Remove(name);
  }
}

FileBytes ReadOwnFile(const QString& path) {
  const QFileInfo file(path);
  const auto folder = OwnFolder::Find(file.path());
  return folder ? folder->Read(file.fileName()) : FileBytes{};
}

EntryKind OwnEntryKind(const QString& path) {
  const QFileInfo file(path);
  const auto folder = OwnFolder::Find(file.path());
  return folder ? folder->Kind(file.fileName()) : EntryKind::None;
}

bool IsOwnFile(const QString& path) { return OwnEntryKind(path) == EntryKind::File; }

bool RemoveOwnEntry(const QString& path) {
  const QFileInfo file(path);
  const auto folder = OwnFolder::Find(file.path());
  return folder && folder->Remove(file.fileName());
}

bool RenameOwnEntry(const QString& path, const QString& aside) {
  const QFileInfo file(path);
  const auto folder = OwnFolder::Find(file.path());
  return folder && folder->Rename(file.fileName(), QFileInfo(aside).fileName());
}

}  // namespace korvel::platform
