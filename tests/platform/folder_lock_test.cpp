#include "platform/device/folder_lock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

#include "platform/device/own_files.h"
#include "support/fixtures.h"
#include "support/judged_from.h"
#include "support/other_users.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A data folder beside files of others, as in a shared place where someone else may put entries into it.
struct Place {
  QTemporaryDir top;
  QString data = top.filePath("data");
  QString Data(const QString& name) const { return data + '/' + name; }
  QString Outside(const QString& name) const { return top.filePath(name); }
};

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
}

void Link(const QString& target, const QString& path) { ASSERT_TRUE(QFile::link(target, path)) << path.toStdString(); }

// A folder below a test's own, or a link to `linkTo` (from "/" of the test's own folder, or from the link's place),
// of the user's or of another user's, with an access list beyond its mode where `access` gives its entries
// ("user:other:rwx,mask::r-x"; without a mask, one that lets through what the entries give, as tools make it).
enum Who { kUser, kOther };
struct Entry {
  const char* path;
  mode_t mode;
  Who owner = kUser;
  Who group = owner;
  const char* linkTo = nullptr;
  const char* access = nullptr;
};

uid_t UserOf(Who who) { return who == kUser ? ::geteuid() : kOtherUser; }
gid_t GroupOf(Who who) { return who == kUser ? ::getegid() : kOtherGroup; }

// Gives the folder the access list of its mode and `entries`, as the system keeps it: in the order of the entries'
// kinds and ids.
void GiveAccessList(const QString& folder, mode_t mode, const QString& entries) {
  struct Grant {
    quint16 tag;
    quint32 id;
    quint16 permissions;
    auto operator<=>(const Grant&) const = default;
  };
  std::vector<Grant> list{{ACL_USER_OBJ, quint32(ACL_UNDEFINED_ID), quint16(mode >> 6 & 7)},
                          {ACL_GROUP_OBJ, quint32(ACL_UNDEFINED_ID), quint16(mode >> 3 & 7)},
                          {ACL_OTHER, quint32(ACL_UNDEFINED_ID), quint16(mode & 7)}};
  quint16 masked = mode >> 3 & 7;
  bool mask = false;
  for (const QString& entry : entries.split(',')) {
    const QStringList parts = entry.split(':');
    ASSERT_EQ(parts.size(), 3) << entry.toStdString();
    quint16 permissions = 0;
    for (const auto& [letter, bit] : {std::pair('r', ACL_READ), {'w', ACL_WRITE}, {'x', ACL_EXECUTE}}) {
      if (parts[2].contains(letter)) permissions |= bit;
    }
    const bool group = parts[0] == "group";
    const quint32 id = parts[1].isEmpty() ? ACL_UNDEFINED_ID : parts[1] == "other" ? kOtherUser : ::geteuid();
    const quint16 tag = parts[0] == "mask" ? ACL_MASK : group ? ACL_GROUP : ACL_USER;
    mask = mask || tag == ACL_MASK;
    if (tag != ACL_MASK) masked |= permissions;
    list.push_back({tag, id, permissions});
  }
  if (!mask) list.push_back({ACL_MASK, quint32(ACL_UNDEFINED_ID), masked});
  std::ranges::sort(list);
  QByteArray bytes;
  const posix_acl_xattr_header header{POSIX_ACL_XATTR_VERSION};
  bytes.append(reinterpret_cast<const char*>(&header), sizeof(header));
  for (const auto& [tag, id, permissions] : list) {
    const posix_acl_xattr_entry entry{tag, permissions, id};
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
  }
  ASSERT_EQ(::setxattr(qPrintable(folder), "system.posix_acl_access", bytes.constData(), bytes.size(), 0), 0)
      << folder.toStdString() << ": " << strerror(errno);
}

// Makes the entries below `top`, in their order.
void Lay(const QTemporaryDir& top, const std::vector<Entry>& entries) {
  for (const auto& [path, mode, owner, group, linkTo, access] : entries) {
    const QString entry = top.filePath(path);
    if (linkTo != nullptr) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
      ASSERT_TRUE(QFile::link(linkTo[0] == '/' ? top.path() + linkTo : QString(linkTo), entry));
    } else {
      ASSERT_TRUE(QDir().mkpath(entry));
      ASSERT_EQ(::chmod(qPrintable(entry), mode), 0);
    }
    ASSERT_EQ(::lchown(qPrintable(entry), UserOf(owner), GroupOf(group)), 0);
    if (access != nullptr) GiveAccessList(entry, mode, access);
  }
}

// The folder that a refusal names: the row's, or "/" where the row is seen where the other user is the overflow id and
// this test's own namespace does not map the owner of "/" (beside_another_user.sh), which then shows as theirs too.
QString RefusedAt(const QTemporaryDir& top, const char* refused, Seen seen) {
  struct stat root{};
  const bool unmapped = ::stat("/", &root) == 0 && root.st_uid == Overflow("uid");
  return seen.mapped == Mapped::TheOtherToTheOverflow && unmapped ? "/" : top.filePath(refused);
}

// Each entry below a test's own folder, as it stands: its kind, mode, owner and, for a link, its target.
std::map<QString, QString> Entries(const QString& top) {
  std::map<QString, QString> entries;
  QDirIterator each(top, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
  while (each.hasNext()) {
    const QString path = each.next();
    struct stat status{};
    ::lstat(qPrintable(path), &status);
    entries[path.mid(top.size() + 1)] =
        QString("%1 %2 %3").arg(status.st_mode, 0, 8).arg(status.st_uid).arg(QFile::symLinkTarget(path));
  }
  return entries;
}

// Each entry below a test's own folder that is not among those `before` was made as a folder of the user's alone.
void ExpectMadeForTheUserAlone(const QTemporaryDir& top, const std::map<QString, QString>& before) {
  for (const auto& [path, entry] : Entries(top.path())) {
    if (!before.contains(path))
      EXPECT_EQ(entry.section(' ', 0, 1), QString("40700 %1").arg(::geteuid())) << path.toStdString();
  }
}

// What the user can do about a data folder that is refused.
constexpr auto kRemedy = "; give --data-dir a folder whose way from / only this user and the system can change";
constexpr auto kOthers = "belongs to another user; it must be this user's own";
constexpr auto kTheirLink =
    "is a link that belongs to another user, in a folder that every user may add to; it must be this user's own";
constexpr auto kUnshown =
    "belongs to a user whom this user namespace does not show, in a folder that every user may add to; it must be this "
    "user's own";
constexpr auto kTheirsInShared =
    "belongs to another user, in a folder that every user may add to; it must be this user's own";
constexpr auto kTheirList = "may be written by other users through its access list; it must be this user's alone";
QString Written(const QString& mode) {
  return QString("may be written by other users (mode %1); it must be this user's alone").arg(mode);
}

// The rows that were left out, by why.
using LeftOut = std::map<std::string, std::vector<std::string>>;

// Skips the test, once its other rows have run, where rows were left out, naming them by why.
void SayWhatWasLeftOut(const LeftOut& left) {
  if (left.empty()) return;
  std::string rows;
  for (const auto& [why, edges] : left) {
    rows += "\n" + why + ":";
    for (const std::string& edge : edges) rows += "\n  " + edge;
  }
  GTEST_SKIP() << "Every other row ran; these cannot be judged here:" << rows;
}

// Whether a row that needs a group of the user's own cannot be judged as `seen` says here, noting why in `left`.
bool LeavesOut(LeftOut& left, const char* edge, const Seen& seen) {
  std::string why = WhyTheUsersGroupCannotBeJudged(seen);
  if (why.empty()) return false;
  left[std::move(why)].emplace_back(edge);
  return true;
}

TEST(FolderLock, NoEntryInTheFolderLeadsItElsewhereOrLetsASecondProcessIn) {
  using Meddle = std::function<void(const Place&)>;
  const Meddle nothing = [](const Place&) {};
  const struct {
    const char* edge;
    Meddle before;  // before the app starts
    Meddle while_;  // while it runs
  } cases[] = {
      {"no lock yet", nothing, nothing},
      {"a link to the settings", [](const Place& p) { Link("settings.json", p.Data("lock")); }, nothing},
      {"a link outside", [](const Place& p) { Link(p.Outside("theirs"), p.Data("lock")); }, nothing},
      {"a dangling link", [](const Place& p) { Link(p.Outside("made"), p.Data("lock")); }, nothing},
      {"a hard link to the settings",
       [](const Place& p) { ASSERT_EQ(::link(qPrintable(p.Data("settings.json")), qPrintable(p.Data("lock"))), 0); },
       nothing},
      {"a lock of an earlier run", [](const Place& p) { QFile(p.Data("lock")).open(QIODevice::WriteOnly); }, nothing},
      {"the lock deleted under the app", nothing, [](const Place& p) { QFile::remove(p.Data("lock")); }},
      {"the lock replaced under the app", nothing,
       [](const Place& p) {
         QFile::remove(p.Data("lock"));
         QFile(p.Data("lock")).open(QIODevice::WriteOnly);
       }},
      {"the lock replaced by a link", nothing,
       [](const Place& p) {
         QFile::remove(p.Data("lock"));
         Link("settings.json", p.Data("lock"));
       }},
  };
  for (const auto& [edge, before, while_] : cases) {
    SCOPED_TRACE(edge);
    const Place place;
    ASSERT_TRUE(QDir().mkpath(place.data));
    for (const QString& path : {place.Data("settings.json"), place.Outside("theirs")}) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(R"({"GuidKey":"kept"})");
    }
    before(place);
    {
      const platform::FolderLock first(place.data);
      while_(place);
      // Each lock opens the folder anew, so that one process can stand for two.
      EXPECT_THAT([&] { platform::FolderLock second(place.data); },
                  ThrowsMessage<Error>(HasSubstr("already running on the data folder")));
    }
    EXPECT_NO_THROW(platform::FolderLock taken(place.data)) << "a lock that is let go is taken over";
    EXPECT_EQ(Read(place.Data("settings.json")), R"({"GuidKey":"kept"})");
    EXPECT_EQ(Read(place.Outside("theirs")), R"({"GuidKey":"kept"})");
    EXPECT_FALSE(QFileInfo::exists(place.Outside("made")));
  }
}

// A folder that others may write in could have the settings replaced by theirs, and one whose path runs through a
// folder or link that another user may change could be led by them into another folder of the user's: each is refused
// in one line that names the folder and says what the user can do, and nothing is made or changed. Others may write by
// the mode or by an access list, and through a group that another account has. A folder that every user shares may
// stand on the way, where a folder or link in it must be the user's. Inside a user namespace, as a container is, a
// folder whose owner only the user can act as (their subordinate ids, where no other account may map them) or that the
// namespace does not map stands on the way as the system's do; the user's group is judged by the accounts that have it,
// by the ids shown, as a container's own accounts name them, and by the ids outside, which a namespace made inside
// another does not show. The missing folders are made for the user alone. One that cannot be read cannot be locked.
// The folder that the user named may itself be a link.
TEST(FolderLock, TakesOnlyAFolderThatIsTheUsersAloneAndThatItCanLock) {
  if (::geteuid() != 0) return RunAsRootBesideAnotherUser();
  const struct {
    const char* edge;
    std::vector<Entry> entries;  // made in this order; the data folder is way/data
    const char* refused;         // the folder that the refusal names, or none where the folder is taken
    QString refusal;
    Seen seen = {};
    bool ownGroup = false;  // refused only for an account that the row adds to the user's own group
  } cases[] = {
      {"a data folder and a way that are missing", {}, nullptr, {}},
      {"a parent that every user shares", {{"way", 01777}}, nullptr, {}},
      {"a link of the user's in a parent that every user shares",
       {{"way", 01777}, {"real", 0700}, {"way/data", 0, kUser, kUser, "/real"}},
       nullptr,
       {}},
      {"others may write in it", {{"way/data", 0777}}, "way/data", Written("0777")},
      {"a shared group may write in it", {{"way/data", 0770, kUser, kOther}}, "way/data", Written("0770")},
      {"it belongs to another user", {{"way/data", 0700, kOther}}, "way/data", kOthers},
      {"every user may add to it", {{"way/data", 01777}}, "way/data", Written("1777")},
      {"a parent of another user's", {{"way", 0755, kOther}, {"way/data", 0700}}, "way", kOthers},
      {"a parent that others may write in", {{"way", 0777}, {"way/data", 0700}}, "way", Written("0777")},
      {"a link of another user's in a parent that every user shares",
       {{"way", 01777}, {"real", 0700}, {"way/data", 0, kOther, kOther, "/real"}},
       "way/data",
       kTheirLink},
      {"a link to a folder in another user's",
       {{"theirs/data", 0700}, {"theirs", 0755, kOther}, {"way", 0700}, {"way/data", 0, kUser, kUser, "/theirs/data"}},
       "theirs",
       kOthers},
      {"a parent that the user namespace does not map",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       nullptr,
       {},
       {Mapped::OnlyTheUser}},
      {"a folder that the user namespace does not map in a parent that every user shares",
       {{"way", 01777}, {"way/data", 0700, kOther}},
       "way/data",
       kUnshown,
       {Mapped::OnlyTheUser}},
      {"a parent that the user namespace does not map, which others may write in",
       {{"way", 0777, kOther}, {"way/data", 0700}},
       "way",
       Written("0777"),
       {Mapped::OnlyTheUser}},
      {"a parent that the user namespace does not map, which its group may write in",
       {{"way", 0775, kOther}, {"way/data", 0700}},
       "way",
       Written("0775"),
       {Mapped::OnlyTheUser}},
      {"a parent of another user's whom the user namespace maps to the overflow id",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       "way",
       kOthers,
       {Mapped::TheOtherToTheOverflow}},
      {"the user's own group may write in it, and another account has it as its group",
       {{"way/data", 0770}},
       "way/data",
       Written("0770"),
       {.accounts = Accounts::AndAnAccountOfTheGroup},
       true},
      {"the user's own group may write in it, and another entry of that group lists another member",
       {{"way/data", 0770}},
       "way/data",
       Written("0770"),
       {.accounts = Accounts::AndAMemberOfTheGroup},
       true},
      {"a parent of the user's subordinate id, where the user namespace maps it and the user under their own ids",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       nullptr,
       {},
       {Mapped::TheUserAndTheOther, Accounts::AndTheOtherAsTheUsersSubordinate}},
      {"a parent that the user namespace shows as the overflow id, which it maps to the user's subordinate id, as "
       "`unshare --map-auto` does",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       nullptr,
       {},
       {Mapped::TheOtherToTheOverflow, Accounts::AndTheOtherAsTheUsersSubordinate}},
      {"a parent of the user's subordinate id, where the user namespace maps only that id, as `unshare --map-auto` "
       "alone maps only subordinate ids",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       nullptr,
       {},
       {Mapped::OnlyTheOther, Accounts::AndTheOtherAsTheUsersSubordinate}},
      {"a parent of another user's, where the user namespace maps only that user",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       "way",
       kOthers,
       {Mapped::OnlyTheOther}},
      {"a folder of the user's subordinate id in a parent that every user shares",
       {{"way", 01777}, {"way/data", 0700, kOther}},
       "way/data",
       kTheirsInShared,
       {Mapped::TheUserAndTheOther, Accounts::AndTheOtherAsTheUsersSubordinate}},
      {"a folder shown as the overflow id in a parent that every user shares, where the user namespace shows the user "
       "so too",
       {{"way", 01777}, {"way/data", 0700, kOther}},
       "way/data",
       kUnshown,
       {Mapped::OnlyTheOtherToTheOverflow, Accounts::AndTheOtherAsTheUsersSubordinate}},
      {"a parent of the user's subordinate id, which another account's subordinate ids hold too",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       "way",
       kOthers,
       {Mapped::TheUserAndTheOther, Accounts::AndTheOtherAsTheUsersAndAnothersSubordinate}},
      {"a parent of the user's subordinate id, named by the user's id, which is also the name of another account",
       {{"way", 0755, kOther}, {"way/data", 0700}},
       "way",
       kOthers,
       {Mapped::TheUserAndTheOther, Accounts::AndTheOtherAsTheSubordinateOfTheUsersIdThatNamesAnother}},
      {"the user's group may write in it, where the user namespace is made inside one that shows the user as root, as "
       "`unshare -r` inside `unshare -r` does",
       {{"way", 0755, kOther}, {"way/data", 0775, kOther}},
       "way/data",
       Written("0775"),
       {Mapped::TheOtherAsRootInsideAnother}},
      {"folders that the user's own group may write in, in a container whose own accounts name the user and the group "
       "by the ids shown",
       {{"way", 0775}, {"way/data", 0775}},
       nullptr,
       {},
       {Mapped::TheUserUnderAnotherId, Accounts::TheContainersOwn}},
      {"the user's primary group may write in it, in a container whose own accounts name that group other than after "
       "the user",
       {{"way/data", 0770}},
       "way/data",
       Written("0770"),
       {Mapped::TheUserUnderAnotherId, Accounts::TheContainersOwnInAGroupOfAnotherName}},
      {"the user's own group may write in it, in a container whose own accounts give it to another account of the "
       "container's",
       {{"way/data", 0775}},
       "way/data",
       Written("0775"),
       {Mapped::TheUserAndTheOtherUnderOtherIds, Accounts::TheContainersOwnAndAnotherOfTheGroup}},
      {"its access list lets another user write",
       {{.path = "way/data", .mode = 0700, .access = "user:other:rwx"}},
       "way/data",
       kTheirList},
      {"the access list of a parent lets another group write",
       {{.path = "way", .mode = 0755, .access = "group:other:rwx"}, {"way/data", 0700}},
       "way",
       kTheirList},
      {"its access list lets only the user write, and another user and group read",
       {{.path = "way/data", .mode = 0750, .group = kOther, .access = "user:me:rwx,user:other:r-x,mask::rwx"}},
       nullptr,
       {}},
      {"its access list lets another user write, but its mask does not",
       {{.path = "way/data", .mode = 0700, .access = "user:other:rwx,mask::r-x"}},
       nullptr,
       {}},
  };
  LeftOut left;
  for (const auto& [edge, entries, refused, refusal, seen, ownGroup] : cases) {
    SCOPED_TRACE(edge);
    if (ownGroup && LeavesOut(left, edge, seen)) continue;
    const QTemporaryDir top;
    Lay(top, entries);
    const QString data = top.filePath("way/data");
    const auto before = Entries(top.path());
    const QString why = JudgedFrom(seen, top, [&] {
      try {
        const platform::FolderLock lock(data);
        return QString();
      } catch (const Error& refusal) {
        return QString(refusal.what());
      }
    });
    if (refused != nullptr) {
      const std::string named = (RefusedAt(top, refused, seen) + ' ' + refusal).toStdString();
      EXPECT_THAT(why.toStdString(),
                  AllOf(HasSubstr("data folder " + data.toStdString()), HasSubstr(named), EndsWith(kRemedy)));
      EXPECT_EQ(Entries(top.path()), before) << "nothing is made or changed";
      continue;
    }
    EXPECT_EQ(why, QString());
    ExpectMadeForTheUserAlone(top, before);
  }

  // Written but not read, by a user who is not root, in a process of its own: two processes would share it unlocked.
  const Place place;
  ASSERT_TRUE(QDir().mkpath(place.data));
  ASSERT_TRUE(QFile::setPermissions(place.top.path(), QFile::Permissions(0x7711)));
  ASSERT_EQ(::chown(qPrintable(place.data), kOtherUser, kOtherGroup), 0);
  ASSERT_TRUE(QFile::setPermissions(place.data, QFile::WriteOwner | QFile::ExeOwner));
  const auto lockTwice = [&] {
    if (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0) std::exit(2);
    try {
      const platform::FolderLock first(place.data);
      const platform::FolderLock second(place.data);
    } catch (const Error& refused) {
      std::exit(QString(refused.what()) == "cannot lock the data folder " + place.data + ": " + strerror(EACCES) ? 0
                                                                                                                 : 3);
    }
    std::exit(1);
  };
  EXPECT_EXIT(lockTwice(), testing::ExitedWithCode(0), "");

  // For a user who is not root, a folder or a link of the system's in one that every user may add to (as one that the
  // system made in /tmp) stands on the way as one of the user's: nobody else can turn it.
  {
    const QTemporaryDir top;
    ASSERT_TRUE(QFile::setPermissions(top.path(), QFile::Permissions(0x7711)));
    Lay(top, {{"way", 01777},
              {"way/system", 0755},
              {"way/system/data", 0700, kOther},
              {"way/link", 0, kUser, kUser, "/way/system"}});
    const auto lockAsAnotherUser = [&] {
      if (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0) std::exit(2);
      const platform::FolderLock lock(top.filePath("way/link/data"));
      std::exit(0);
    };
    EXPECT_EXIT(lockAsAnotherUser(), testing::ExitedWithCode(0), "");
  }

  const Place linked;
  ASSERT_TRUE(QDir().mkpath(linked.Outside("real")));
  Link(linked.Outside("real"), linked.data);
  const platform::FolderLock first(linked.data);
  EXPECT_THAT([&] { platform::FolderLock second(linked.Outside("real")); },
              ThrowsMessage<Error>(HasSubstr("already running on the data folder")));
  SayWhatWasLeftOut(left);
}

// A folder that the user's own group may also write in is the user's alone where nobody else has that group, as the
// primary group of their account, named after them, that no other account has as its group: whether the app's data
// folder or a folder of its own. Inside a user namespace that the user made, the accounts that know the user by their
// id outside judge the group by the ids outside, where a listed member of it is another user's; an account that the
// namespace does not map, or that only the user can act as, cannot write through it. A container's own accounts, which
// do not know the user's id outside, cannot tell who has the group outside, which is then the user's only by its id:
// their own. Each row is judged as the user runs the app, root or not: a namespace made inside one in which a test
// gives folders to another user could not tell the user's group.
TEST(FolderLock, TakesAFolderThatOnlyTheUsersOwnGroupMayAlsoWriteIn) {
  // The data folder, way/data, or a folder of the app's own, way/shared/korvel below the root way/shared.
  enum Judged { kDataFolder, kOwnFolder };
  const struct {
    const char* edge;
    Judged judged;
    mode_t mode;  // of the folder that the group may write in
    Seen seen;
    bool refused = false;  // as one that other users may write in
  } cases[] = {
      {"a data folder", kDataFolder, 0770, {}},
      {"a data folder, where the user namespace shows the user under another id",
       kDataFolder,
       0770,
       {Mapped::TheUserUnderAnotherId}},
      {"a data folder, where the user namespace shows the user under another id, and another entry of that group lists "
       "another member",
       kDataFolder,
       0770,
       {Mapped::TheUserUnderAnotherId, Accounts::AndAMemberOfTheGroup},
       true},
      {"a data folder, where the user namespace shows the user under another id, and an entry of that group as it is "
       "shown lists another member",
       kDataFolder,
       0770,
       {Mapped::TheUserUnderAnotherId, Accounts::AndAMemberOfTheGroupAsShown},
       true},
      {"a data folder, where the user namespace shows the group as that of system accounts that it does not map",
       kDataFolder,
       0775,
       {Mapped::TheUserUnderAnotherId, Accounts::AndSystemAccountsOfTheGroupAsShown}},
      {"a data folder, where the user namespace shows the group as that of system accounts that it maps to the user's "
       "subordinate ids",
       kDataFolder,
       0775,
       {Mapped::TheUserAndTheOtherUnderOtherIds, Accounts::AndSubordinateAccountsOfTheGroupAsShown}},
      {"a folder of the app's own", kOwnFolder, 0770, {}},
      {"a folder of the app's own, where the user namespace shows the user under another id, and another account has "
       "the group as its own",
       kOwnFolder,
       0770,
       {Mapped::TheUserUnderAnotherId, Accounts::AndAnAccountOfTheGroup},
       true},
      {"a folder of the app's own, where the user namespace shows the group as that of system accounts that it does "
       "not map",
       kOwnFolder,
       0775,
       {Mapped::TheUserUnderAnotherId, Accounts::AndSystemAccountsOfTheGroupAsShown}},
      {"a data folder, in a container whose own accounts name only root, where the user is its root in a group outside "
       "that is not their own",
       kDataFolder,
       0775,
       {Mapped::TheUserAsRootInAGroupOfOthers, Accounts::TheContainersOwnOfRootAlone},
       true},
      {"a folder of the app's own, in a container whose own accounts name only root, where the user is its root in a "
       "group outside that is not their own",
       kOwnFolder,
       0775,
       {Mapped::TheUserAsRootInAGroupOfOthers, Accounts::TheContainersOwnOfRootAlone},
       true},
  };
  LeftOut left;
  for (const auto& [edge, judged, mode, seen, refused] : cases) {
    SCOPED_TRACE(edge);
    if (LeavesOut(left, edge, seen)) continue;
    const QTemporaryDir top;
    const char* folder = judged == kDataFolder ? "way/data" : "way/shared/korvel";
    const Who user = seen.mapped == Mapped::TheUserAsRootInAGroupOfOthers && ::geteuid() == 0 ? kOther : kUser;
    Lay(top, {{folder, mode, user}});
    const QString data = top.filePath("way/data");
    const QString root = top.filePath("way/shared");
    if (judged == kOwnFolder) platform::AddOwnRoot(root);
    const auto before = Entries(top.path());
    const QString why = JudgedFrom(seen, top, [&] {
      // The folder is of the user's group as the row shows it, as the user made it there.
      if (::chown(qPrintable(top.filePath(folder)), -1, ::getegid()) != 0)
        return QString("cannot give the folder the user's group: ") + strerror(errno);
      QString reason;
      if (judged == kOwnFolder)
        return platform::OwnFolder::MakeUsersAlone(root + "/korvel/place/build", &reason) ? QString() : reason;
      try {
        const platform::FolderLock lock(data);
      } catch (const Error& refusal) {
        reason = refusal.what();
      }
      return reason;
    });
    if (refused) {
      const QString named = top.filePath(folder) + ' ' + Written(QString::number(mode, 8).rightJustified(4, '0'));
      if (judged == kOwnFolder)
        EXPECT_EQ(why, named);
      else
        EXPECT_THAT(why.toStdString(), AllOf(HasSubstr("data folder " + data.toStdString()),
                                             HasSubstr(named.toStdString()), EndsWith(kRemedy)));
      EXPECT_EQ(Entries(top.path()), before) << "nothing is made or changed";
      continue;
    }
    EXPECT_EQ(why, QString());
    ExpectMadeForTheUserAlone(top, before);
  }
  SayWhatWasLeftOut(left);
}

// A folder of the app's own below a root that the user chose is taken only where every folder of its path from "/"
// down is the user's or the system's and no other user may write in it, so that nobody else can turn the path that the
// engine is given. A folder that everyone may add to but nobody may take another's entry from (sticky, as /tmp is)
// may stand on the way to the root, or be the root, and a link in it must then be the user's or the system's; below the
// root none may. A link on the way is followed where nobody else can turn it, and its target is judged the same way.
// Others may write by the mode or by an access list, and through a group that another account has, in the system's
// accounts or a container's own. What a user namespace shows as the overflow id's, or as the user's subordinate ids, is
// the system's. Nothing is made or changed where a place is refused; what is made is the user's alone. Another user's
// entries are given to another user, which only root can do.
TEST(FolderLock, AFolderOfTheAppsOwnIsTakenOnlyWhereEachFolderDownToItIsTheUsersAlone) {
  if (::geteuid() != 0) return RunAsRootBesideAnotherUser();
  const struct {
    const char* edge;
    std::vector<Entry> entries;  // made in this order; the root is way/shared, the build's folder below it
    const char* refused;         // the folder that the refusal names, or none where the place is taken
    QString refusal;
    Seen seen = {};
    bool ownGroup = false;  // refused only for an account that the row adds to the user's own group
  } cases[] = {
      {"a way that is missing", {}, nullptr, {}},
      {"a root that every user shares", {{"way/shared", 01777}}, nullptr, {}},
      {"a parent that every user shares", {{"way", 01777}}, nullptr, {}},
      {"the user's own folder, open to read", {{"way/shared/korvel", 0755}}, nullptr, {}},
      {"the build's folder of an earlier run, open to read", {{"way/shared/korvel/place/build", 0755}}, nullptr, {}},
      {"a link of the user's on the way",
       {{"real", 0700}, {"way", 0700}, {"way/shared", 0, kUser, kUser, "../real"}},
       nullptr,
       {}},
      {"a link of the user's in a parent that every user shares",
       {{"way", 01777}, {"real", 0700}, {"way/shared", 0, kUser, kUser, "/real"}},
       nullptr,
       {}},
      {"a root that others may write in", {{"way/shared", 0777}}, "way/shared", Written("0777")},
      {"a shared root of another user", {{"way/shared", 01777, kOther}}, "way/shared", kOthers},
      {"the app's folder, made by another user", {{"way/shared/korvel", 0777, kOther}}, "way/shared/korvel", kOthers},
      {"a folder below the root that others may write in",
       {{"way/shared/korvel/place", 01777}},
       "way/shared/korvel/place",
       Written("1777")},
      {"a folder below the root that a shared group may write in",
       {{"way/shared/korvel/place", 0770, kUser, kOther}},
       "way/shared/korvel/place",
       Written("0770")},
      {"the build's folder, made by another user",
       {{"way/shared/korvel/place/build", 0755, kOther}},
       "way/shared/korvel/place/build",
       kOthers},
      {"the build's folder of an earlier run, open to all",
       {{"way/shared/korvel/place/build", 0777}},
       "way/shared/korvel/place/build",
       Written("0777")},
      {"a parent of another user's", {{"way", 0755, kOther}}, "way", kOthers},
      {"the user's own root in a parent of another user's",
       {{"way", 0755, kOther}, {"way/shared", 0700}},
       "way",
       kOthers},
      {"a parent that others may write in", {{"way", 0777}}, "way", Written("0777")},
      {"a parent that a shared group may write in", {{"way", 0775, kUser, kOther}}, "way", Written("0775")},
      {"another user's root in a parent that every user shares",
       {{"way", 01777}, {"way/shared", 0755, kOther}},
       "way/shared",
       kOthers},
      {"a link of another user's in a parent that every user shares",
       {{"way", 01777}, {"real", 0700}, {"way/shared", 0, kOther, kOther, "/real"}},
       "way/shared",
       kTheirLink},
      {"a link to another user's folder",
       {{"theirs", 0755, kOther}, {"way", 0700}, {"way/shared", 0, kUser, kUser, "/theirs"}},
       "theirs",
       kOthers},
      {"a link through a folder that others may write in",
       {{"open/real", 0700}, {"open", 0777}, {"way", 0700}, {"way/shared", 0, kUser, kUser, "../open/real"}},
       "open",
       Written("0777")},
      {"a link to itself",
       {{"way", 0700}, {"way/shared", 0, kUser, kUser, "shared"}},
       "way/shared",
       "leads through too many links"},
      {"a parent that the user namespace does not map",
       {{"way/shared", 0700}, {"way", 0755, kOther}},
       nullptr,
       {},
       {Mapped::OnlyTheUser}},
      {"a shared root that the user namespace does not map",
       {{"way/shared", 01777, kOther}},
       nullptr,
       {},
       {Mapped::OnlyTheUser}},
      {"a link that the user namespace does not map in a parent that every user shares",
       {{"way", 01777}, {"real", 0700}, {"way/shared", 0, kOther, kOther, "/real"}},
       "way/shared",
       kTheirLink,
       {Mapped::OnlyTheUser}},
      {"a folder that the user namespace does not map in a parent that every user shares",
       {{"way", 01777}, {"way/shared", 0755, kOther}},
       "way/shared",
       kUnshown,
       {Mapped::OnlyTheUser}},
      {"a parent of another user's whom the user namespace maps to the overflow id",
       {{"way", 0755, kOther}},
       "way",
       kOthers,
       {Mapped::TheOtherToTheOverflow}},
      {"a folder below the root that the user's own group may write in, and another account has it as its group",
       {{"way/shared/korvel", 0770}},
       "way/shared/korvel",
       Written("0770"),
       {.accounts = Accounts::AndAnAccountOfTheGroup},
       true},
      {"a parent that the user namespace shows as the overflow id, which it maps to the user's subordinate id, named "
       "by the user's id",
       {{"way", 0755, kOther}},
       nullptr,
       {},
       {Mapped::TheOtherToTheOverflow, Accounts::AndTheOtherAsTheUsersSubordinateById}},
      {"a root of the user's subordinate id in a parent that every user shares",
       {{"way", 01777}, {"way/shared", 0755, kOther}},
       "way/shared",
       kTheirsInShared,
       {Mapped::TheUserAndTheOther, Accounts::AndTheOtherAsTheUsersSubordinateById}},
      {"a folder below the root that the user's own group may write in, in a container whose own accounts name the "
       "user and the group by the ids shown",
       {{"way/shared/korvel", 0775}},
       nullptr,
       {},
       {Mapped::TheUserUnderAnotherId, Accounts::TheContainersOwn}},
      {"a folder below the root whose access list lets another user write",
       {{.path = "way/shared/korvel", .mode = 0700, .access = "user:other:rwx"}},
       "way/shared/korvel",
       kTheirList},
      {"a parent whose access list lets only the user write, and another group read",
       {{.path = "way", .mode = 0750, .group = kOther, .access = "user:me:rwx,mask::rwx"}},
       nullptr,
       {}},
  };
  LeftOut left;
  for (const auto& [edge, entries, refused, refusal, seen, ownGroup] : cases) {
    SCOPED_TRACE(edge);
    if (ownGroup && LeavesOut(left, edge, seen)) continue;
    const QTemporaryDir top;
    Lay(top, entries);
    const QString root = top.filePath("way/shared");
    const QString build = root + "/korvel/place/build";
    platform::AddOwnRoot(root);
    const auto before = Entries(top.path());
    // Held only where it is judged here.
    std::optional<platform::OwnFolder> made;
    const QString why = JudgedFrom(seen, top, [&] {
      QString reason;
      if (auto folder = platform::OwnFolder::MakeUsersAlone(build, &reason)) made.emplace(*std::move(folder));
      return made ? QString() : reason;
    });
    const auto after = Entries(top.path());
    if (refused != nullptr) {
      EXPECT_EQ(why, RefusedAt(top, refused, seen) + ' ' + refusal);
      EXPECT_EQ(after, before) << "nothing is made or changed";
      continue;
    }
    EXPECT_EQ(why, QString());
    // The folders that were made, and the one that the engine writes in, are the user's alone.
    for (const auto& [path, entry] : after) {
      if (before.contains(path) && !QString(build).endsWith(path)) continue;
      EXPECT_EQ(entry.section(' ', 0, 1), QString("40700 %1").arg(::geteuid())) << path.toStdString();
    }
    if (!made) continue;
    EXPECT_EQ(made->Path(), QFileInfo(build).canonicalFilePath()) << "the engine is given the real path";
    // The root is held for the run: a folder of the user's put in its place later is refused.
    ASSERT_TRUE(QDir().rename(root, root + ".away"));
    ASSERT_TRUE(QDir().mkpath(root));
    QString moved;
    EXPECT_FALSE(platform::OwnFolder::MakeUsersAlone(build, &moved).has_value());
    EXPECT_EQ(moved, root + " is no longer the folder that was taken for the run");
  }
  SayWhatWasLeftOut(left);
}

}  // namespace
}  // namespace korvel
