#include "support/judged_from.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "support/other_users.h"

namespace korvel {
namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ids shown to the user and to the other user where the namespace shows them under other ids.
constexpr quint32 kShownId = 1;
constexpr quint32 kOtherShownId = 2;

// The id that this process's own `id` stands for outside its user namespace, by which the accounts name it: where the
// test runs as root of a namespace of its own (beside_another_user.sh), the user's.
quint32 Outside(quint32 id, const char* kind) {
  for (const QByteArray& line : Read(QString("/proc/self/%1_map").arg(kind)).split('\n')) {
    const QList<QByteArray> range = line.simplified().split(' ');
    if (range.size() == 3 && range[0].toUInt() <= id && id - range[0].toUInt() < range[2].toUInt())
      return range[1].toUInt() + (id - range[0].toUInt());
  }
  return id;
}

// Whether this process may map any id into a user namespace, as root may (also root of beside_another_user.sh's
// namespace, for the ids that it maps): a user who is not root may map their own ids and, through newuidmap and
// newgidmap, their subordinate ids.
bool MapsAnyId() { return ::geteuid() == 0; }

// The first of this user's subordinate ids of a kind, "uid" or "gid", where /etc/subuid or /etc/subgid names the user
// by name or by id.
std::optional<quint32> FirstSubordinate(const char* kind) {
  const passwd* user = ::getpwuid(::getuid());
  const QByteArray id = QByteArray::number(::getuid());
  for (const QByteArray& line : Read(QString("/etc/sub%1").arg(kind)).split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split(':');
    if (fields.size() == 3 && (fields[0] == id || (user != nullptr && fields[0] == user->pw_name)) &&
        fields[2].toUInt() > 0)
      return fields[1].toUInt();
  }
  return std::nullopt;
}

// The id outside that stands for the other user where a namespace maps them: the other user's own where this process
// may map any id, or else the first of the user's subordinate ids, which only this user may act as.
std::optional<quint32> OtherOutside(const char* kind) {
  if (MapsAnyId()) return kind == QByteArrayView("uid") ? kOtherUser : kOtherGroup;
  return FirstSubordinate(kind);
}

// The group that users share, `users`, by which the other user is judged in a group that is not their own.
gid_t UsersGroup() {
  const ::group* users = ::getgrnam("users");
  return users != nullptr ? users->gr_gid : 100;
}

// The group outside that a row in a group of others is judged in: `users` where this process may map any id, as the
// other user's, or else the first of the user's subordinate group ids.
std::optional<quint32> GroupOfOthers() {
  return MapsAnyId() ? std::optional<quint32>(UsersGroup()) : FirstSubordinate("gid");
}

// Where a map shows the user and the other user: under their own id, the overflow id, another id, or not at all.
enum ShownAs : quint32 { kItself = ~0u, kTheOverflow = ~0u - 1, kUnmapped = ~0u - 2 };
struct Shown {
  quint32 user;
  quint32 other;
};
Shown ShownIn(Mapped mapped) {
  switch (mapped) {
    case Mapped::AsHere:
    case Mapped::OnlyTheUser:
      return {kItself, kUnmapped};
    case Mapped::TheOtherToTheOverflow:
      return {kItself, kTheOverflow};
    case Mapped::TheUserUnderAnotherId:
      return {kShownId, kUnmapped};
    case Mapped::TheUserAndTheOther:
      return {kItself, kItself};
    case Mapped::TheUserAndTheOtherUnderOtherIds:
      return {kShownId, kOtherShownId};
    case Mapped::OnlyTheOther:
      return {kUnmapped, kOtherShownId};
    case Mapped::OnlyTheOtherToTheOverflow:
      return {kUnmapped, kTheOverflow};
    case Mapped::TheOtherAsRootInsideAnother:
      return {kUnmapped, 0};
    case Mapped::TheUserAsRootInAGroupOfOthers:
      // The other user, or the user's subordinate group id, as root.
      return MapsAnyId() ? Shown{kUnmapped, 0} : Shown{0, 0};
  }
  return {kItself, kUnmapped};
}

// The maps of the user namespace that `mapped` asks for, as "inside outside count" lines, users first; none for none.
std::optional<std::pair<QByteArray, QByteArray>> MapsOf(Mapped mapped) {
  if (mapped == Mapped::AsHere) return std::nullopt;
  if (mapped == Mapped::TheUserAsRootInAGroupOfOthers) {
    const quint32 user = MapsAnyId() ? kOtherUser : ::geteuid();
    return std::pair("0 " + QByteArray::number(user) + " 1\n",
                     "0 " + QByteArray::number(GroupOfOthers().value()) + " 1\n");
  }
  const Shown shown = ShownIn(mapped);
  const auto map = [&shown](const char* kind, quint32 user) {
    QByteArray lines;
    for (const auto& [at, id] :
         {std::pair(shown.user, std::optional(user)), std::pair(shown.other, OtherOutside(kind))}) {
      if (at == kUnmapped) continue;
      const quint32 inside = at == kItself ? id.value() : at == kTheOverflow ? Overflow(kind) : at;
      lines += QByteArray::number(inside) + ' ' + QByteArray::number(id.value()) + " 1\n";
    }
    return lines;
  };
  return std::pair(map("uid", ::geteuid()), map("gid", ::getegid()));
}

// The system's accounts files that `accounts` stands for, each with what it holds there; none for the system's own.
// An added entry names the user's group as the accounts name it outside the namespace in which the row is judged.
std::vector<std::pair<QString, QByteArray>> AccountsOf(const Seen& seen) {
  const QByteArray group =
      QByteArray::number(seen.mapped == Mapped::AsHere ? Outside(::getegid(), "gid") : ::getegid());
  const QByteArray shown = QByteArray::number(kShownId);
  const QByteArray container = "me:x:" + shown + ':' + shown + "::/home/me:/bin/sh\n";
  const QByteArray containersGroup = "me:x:" + shown + ":\n";
  // No other source of accounts, such as one that names root and nobody wherever the files do not.
  const QByteArray filesAlone = "passwd: files\ngroup: files\n";
  const QByteArray subordinate = ':' + QByteArray::number(OtherOutside("uid").value_or(kOtherUser)) + ":1\n";
  // A third account, neither the user nor the other user, and a run of ids that holds the other user's among others.
  const QByteArray third = QByteArray::number(kOtherUser - 1);
  const QByteArray around = ':' + QByteArray::number(kOtherUser - 50) + ":100\n";
  switch (seen.accounts) {
    case Accounts::TheSystems:
      return {};
    case Accounts::AndAMemberOfTheGroup:
      return {{"/etc/group", Read("/etc/group") + "crew:x:" + group + ":sharer\n"}};
    case Accounts::AndAMemberOfTheGroupAsShown:
      return {{"/etc/group", Read("/etc/group") + "crew:x:" + shown + ":sharer\n"}};
    case Accounts::AndAnAccountOfTheGroup:
      return {{"/etc/passwd", Read("/etc/passwd") + "sharer:x:" + QByteArray::number(kOtherUser) + ':' + group +
                                  "::/:/usr/sbin/nologin\n"}};
    case Accounts::AndSystemAccountsOfTheGroupAsShown:
      return {{"/etc/passwd", Read("/etc/passwd") + "halt:x:7:" + shown + "::/sbin:/sbin/halt\noperator:x:11:" + shown +
                                  "::/root:/sbin/nologin\n"}};
    case Accounts::AndSubordinateAccountsOfTheGroupAsShown:
      return {{"/etc/passwd", Read("/etc/passwd") + "halt:x:" + QByteArray::number(kOtherShownId) + ':' + shown +
                                  "::/sbin:/sbin/halt\n"},
              {"/etc/subuid", ::getpwuid(::geteuid())->pw_name + subordinate}};
    case Accounts::TheContainersOwn:
      return {{"/etc/passwd", container}, {"/etc/group", containersGroup}, {"/etc/nsswitch.conf", filesAlone}};
    case Accounts::TheContainersOwnAndAnotherOfTheGroup:
      return {{"/etc/passwd",
               container + "mate:x:" + QByteArray::number(kOtherShownId) + ':' + shown + "::/home/mate:/bin/sh\n"},
              {"/etc/group", containersGroup},
              {"/etc/nsswitch.conf", filesAlone}};
    case Accounts::TheContainersOwnInAGroupOfAnotherName:
      return {
          {"/etc/passwd", container}, {"/etc/group", "staff:x:" + shown + ":\n"}, {"/etc/nsswitch.conf", filesAlone}};
    case Accounts::TheContainersOwnOfRootAlone:
      return {{"/etc/passwd", "root:x:0:0:root:/root:/bin/sh\n"},
              {"/etc/group", "root:x:0:\n"},
              {"/etc/nsswitch.conf", filesAlone}};
    case Accounts::AndTheOtherAsTheUsersSubordinate:
      return {{"/etc/subuid", ::getpwuid(::geteuid())->pw_name + subordinate}};
    case Accounts::AndTheOtherAsTheUsersSubordinateById:
      return {{"/etc/subuid", QByteArray::number(::geteuid()) + subordinate}};
    case Accounts::AndTheOtherAsTheUsersAndAnothersSubordinate:
      return {{"/etc/subuid", ::getpwuid(::geteuid())->pw_name + subordinate + third + around}};
    case Accounts::AndTheOtherAsTheSubordinateOfTheUsersIdThatNamesAnother:
      return {{"/etc/passwd", Read("/etc/passwd") + QByteArray::number(::geteuid()) + ":x:" + third + ':' + third +
                                  "::/:/usr/sbin/nologin\n"},
              {"/etc/subuid", QByteArray::number(::geteuid()) + subordinate}};
  }
  return {};
}

QByteArray ReadAll(int handle) {
  QByteArray all;
  char buffer[4096];
  for (ssize_t length; (length = ::read(handle, buffer, sizeof(buffer))) > 0;) all.append(buffer, length);
  return all;
}

// Puts a folder that nobody shares, of the system's, in the place of the one that holds the test's folder `top`, as
// /tmp does, and `top` in it at its own path, in this process's mount namespace: where the namespace does not map the
// user, their own folders in one that every user shares show as the overflow id, as other users' do, and are refused.
bool PutInAFolderThatNobodyShares(const QString& top) {
  const QString folder = QFileInfo(top).path();
  const int kept = ::open(qPrintable(top), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const QByteArray from = "/proc/self/fd/" + QByteArray::number(kept);
  return kept >= 0 && ::mount("none", qPrintable(folder), "tmpfs", 0, "mode=0755") == 0 &&
         ::mkdir(qPrintable(top), 0700) == 0 &&
         ::mount(from.constData(), qPrintable(top), nullptr, MS_BIND, nullptr) == 0;
}

// Writes `text` whole to the file at `path`, as a process's maps are written: in one write.
bool WriteAtOnce(const char* path, const QByteArray& text) {
  const int file = ::open(path, O_WRONLY | O_CLOEXEC);
  const bool written = file >= 0 && ::write(file, text.constData(), text.size()) == text.size();
  if (file >= 0) ::close(file);
  return written;
}

// Becomes the other user in `group`, who may then search the test's folder `top`, and who may still write their own
// maps.
bool BecomeTheOtherUser(const QString& top, gid_t group) {
  return ::chmod(qPrintable(top), 0711) == 0 && ::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 &&
         ::setuid(kOtherUser) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

// Makes a user namespace inside the one that this process is in, in which it is root as it is there, as `unshare -r`.
bool BecomeRootInsideThisNamespace() {
  return ::unshare(CLONE_NEWUSER) == 0 && WriteAtOnce("/proc/self/setgroups", "deny") &&
         WriteAtOnce("/proc/self/uid_map", "0 0 1") && WriteAtOnce("/proc/self/gid_map", "0 0 1");
}

// Writes the maps of the user namespace of `child`, users first, as "inside outside count" lines: directly where this
// process may map any id, or where they map only the user's own ids, which a user may map once setting groups is
// given up there; or else, where they map `another` account too, through newuidmap and newgidmap, which let a user map
// their subordinate ids.
void GiveMaps(pid_t child, const std::pair<QByteArray, QByteArray>& maps, bool another) {
  const QByteArray process = "/proc/" + QByteArray::number(child);
  const auto write = [&process](const char* name, const QByteArray& text) {
    EXPECT_TRUE(WriteAtOnce((process + '/' + name).constData(), text))
        << name << ": " << text.toStdString() << ": " << strerror(errno);
  };
  if (MapsAnyId() || !another) {
    if (!MapsAnyId()) write("setgroups", "deny");
    write("uid_map", maps.first);
    write("gid_map", maps.second);
    return;
  }
  for (const auto& [program, map] : {std::pair("newuidmap", maps.first), std::pair("newgidmap", maps.second)}) {
    QStringList arguments{QString::number(child)};
    arguments += QString::fromLatin1(map).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    QProcess mapper;
    mapper.setProcessChannelMode(QProcess::MergedChannels);
    mapper.start(program, arguments);
    EXPECT_TRUE(mapper.waitForFinished() && mapper.exitStatus() == QProcess::NormalExit && mapper.exitCode() == 0)
        << program << ' ' << arguments.join(' ').toStdString() << ": " << mapper.readAll().toStdString();
  }
}

// Whether a user namespace can be made here by this process.
bool CanMakeAUserNamespace() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

quint32 Overflow(const char* kind) {
  QFile file(QString("/proc/sys/kernel/overflow%1").arg(kind));
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toUInt() : 65534;
}

QString JudgedFrom(const Seen& seen, const QTemporaryDir& top, const std::function<QString()>& judge) {
  const auto maps = MapsOf(seen.mapped);
  const auto system = AccountsOf(seen);
  const bool userUnmapped = ShownIn(seen.mapped).user == kUnmapped;
  const bool insideAnother = seen.mapped == Mapped::TheOtherAsRootInsideAnother;
  const bool inOthersGroup = seen.mapped == Mapped::TheUserAsRootInAGroupOfOthers && MapsAnyId();
  const gid_t othersGroup = inOthersGroup ? UsersGroup() : kOtherGroup;
  // A user who is not root takes the group that the namespace maps, which is not theirs outside.
  const bool takesMappedGroup = seen.mapped == Mapped::TheUserAsRootInAGroupOfOthers && !MapsAnyId();
  if (!maps && system.empty()) return judge();
  const QTemporaryDir scratch;
  for (const auto& [path, content] : system) {
    QFile file(scratch.filePath(QFileInfo(path).fileName()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path.toStdString();
  }
  int said[2];
  int go[2];
  if (::pipe2(said, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(said[0]);
    ::close(go[1]);
    const auto tell = [&](const QByteArray& text) {
      for (qsizetype at = 0; at < text.size();)
        at += std::max<ssize_t>(1, ::write(said[1], text.data() + at, text.size() - at));
      ::_exit(0);
    };
    const auto cannot = [&](const char* what) { tell(QByteArray("!cannot ") + what + ": " + strerror(errno)); };
    const auto beMapped = [&] {
      char word = 0;
      if (::unshare(CLONE_NEWUSER) != 0) cannot("make a user namespace");
      if (::write(said[1], "u", 1) != 1 || ::read(go[0], &word, 1) != 1) cannot("be mapped");
    };
    // A user who is not root may mount only in a mount namespace of a user namespace of their own.
    const bool mappedFirst = maps && !MapsAnyId();
    if (mappedFirst) beMapped();
    if (!system.empty() || userUnmapped) {
      if (::unshare(CLONE_NEWNS) != 0) cannot("make a mount namespace");
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) cannot("keep mounts private");
    }
    for (const auto& [path, content] : system) {
      const QString file = scratch.filePath(QFileInfo(path).fileName());
      if (::mount(qPrintable(file), qPrintable(path), nullptr, MS_BIND, nullptr) != 0) cannot("bind the accounts");
    }
    if (userUnmapped && !PutInAFolderThatNobodyShares(top.path())) cannot("put the folder where nobody shares it");
    if ((insideAnother || inOthersGroup) && !BecomeTheOtherUser(top.path(), othersGroup))
      cannot("become the other user");
    if (maps && !mappedFirst) beMapped();
    if (takesMappedGroup && (::setgroups(0, nullptr) != 0 || ::setgid(0) != 0)) cannot("take the mapped group");
    if (insideAnother && !BecomeRootInsideThisNamespace()) cannot("make a user namespace inside the other's");
    tell('=' + judge().toUtf8());
  }
  ::close(said[1]);
  ::close(go[0]);
  QByteArray heard;
  if (maps) {
    char first = 0;
    if (::read(said[0], &first, 1) == 1 && first == 'u') {
      GiveMaps(child, *maps, ShownIn(seen.mapped).other != kUnmapped);
      EXPECT_EQ(::write(go[1], "g", 1), 1);
    } else {
      heard += first;
    }
  }
  ::close(go[1]);
  heard += ReadAll(said[0]);
  ::close(said[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!heard.startsWith('=')) ADD_FAILURE() << "the row cannot be seen so: " << heard.toStdString();
  return QString::fromUtf8(heard.mid(1));
}

std::string WhyTheUsersGroupCannotBeJudged(const Seen& seen) {
  if (seen.mapped != Mapped::AsHere) {
    struct stat top{};
    if (::geteuid() == 0 && (::stat("/", &top) != 0 || top.st_uid != 0))
      return "this test runs as root of a user namespace of its own, not as the system's root, so that in a namespace "
             "made inside it the user's group outside cannot be told";
    if (!MapsAnyId() && !CanMakeAUserNamespace()) return "this user cannot make a user namespace here";
    if (ShownIn(seen.mapped).other != kUnmapped && !MapsAnyId()) {
      if (!OtherOutside("uid") || !OtherOutside("gid"))
        return "this user has no subordinate ids in /etc/subuid and /etc/subgid, which stand for another account here";
      if (QStandardPaths::findExecutable("newuidmap").isEmpty() ||
          QStandardPaths::findExecutable("newgidmap").isEmpty())
        return "newuidmap and newgidmap, which map a user's subordinate ids, are not installed (Debian's uidmap)";
    }
  }
  for (const uid_t id : {::geteuid(), uid_t(Outside(::geteuid(), "uid"))}) {
    const passwd* user = ::getpwuid(id);
    if (user == nullptr) return "the user " + std::to_string(id) + " has no account";
    const std::string name = user->pw_name;
    const gid_t primary = user->pw_gid;
    const ::group* group = ::getgrgid(primary);
    bool alone = group != nullptr && name == group->gr_name;
    for (char** member = alone ? group->gr_mem : nullptr; alone && *member != nullptr; ++member)
      alone = name == *member;
    ::setpwent();
    for (const passwd* account = ::getpwent(); alone && account != nullptr; account = ::getpwent())
      alone = account->pw_gid != primary || account->pw_uid == id;
    ::endpwent();
    if (!alone) return "the primary group of " + name + " is not theirs alone";
  }
  return {};
}

}  // namespace korvel
