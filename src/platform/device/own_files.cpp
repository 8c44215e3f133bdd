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
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/device/users_alone.h"

namespace korvel::platform {
namespace {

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

QString Why(const char* what) { return QString("%1: %2").arg(what, strerror(errno)); }

bool SameFolder(int a, int b) {
  struct stat first{};
  struct stat second{};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// A new handle of the folder that the root was when it was first reached, so that a link or a folder put in its place
// later leads nowhere else; a path below no root is followed wherever it leads, as it stands now. Where the place must
// be the user's alone, the root is reached from "/" each time (`ReachUsersAlone`), and must be the folder that was
// taken, if one was. Its handle is -1 when it cannot be reached, and `why` says why.
ReachedFolder OpenRoot(const QString& root, bool make, bool alone) {
  ReachedFolder reached = alone ? ReachUsersAlone(root) : ReachedFolder{};
  if (alone && reached.handle < 0) return reached;
  const std::scoped_lock locked(rootsGuard);
  const auto taken = std::ranges::find(Roots(), root, &Root::path);
  const bool held = taken != Roots().end() && taken->folder >= 0;
  if (held && alone && !SameFolder(reached.handle, taken->folder)) {
    ::close(reached.handle);
    return {.why = root + " is no longer the folder that was taken for the run"};
  }
  if (held && !alone) reached.handle = OpenFolderAt(taken->folder, ".", 0);
  if (!held && !alone) {
    if (make) QDir().mkpath(root);
    reached.handle = OpenFolderAt(AT_FDCWD, QFile::encodeName(root).constData(), 0);
  }
  if (reached.handle < 0) return {.why = Why(make ? "its folder cannot be made" : "its folder cannot be opened")};
  if (!held && taken != Roots().end()) taken->folder = OpenFolderAt(reached.handle, ".", 0);
  return reached;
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

}  // namespace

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
  const ReachedFolder opened = OpenRoot(root, make, alone);
  if (opened.handle < 0) return fail(opened.why);
  std::optional<OwnFolder> folder(OwnFolder(opened.handle));
  QString reached = root;
  // Checked through the handle that leads on, so that it is the folder that was checked that is used.
  const auto notAlone = [&] {
    const QString reason = alone ? WhyNotUsersAlone(folder->handle_) : QString();
    return reason.isEmpty() ? reason : reached + ' ' + reason;
  };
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
    if (const QString reason = notAlone(); !reason.isEmpty()) return fail(reason);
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
