#include "platform/device/folder_lock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/own_files.h"
#include "support/fixtures.h"
#include "support/other_users.h"

namespace korvel {
namespace {

using testing::AllOf;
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
// of the user's or of another user's.
enum Who { kUser, kOther };
struct Entry {
  const char* path;
  mode_t mode;
  Who owner = kUser;
  Who group = owner;
  const char* linkTo = nullptr;
};

uid_t UserOf(Who who) { return who == kUser ? ::geteuid() : kOtherUser; }
gid_t GroupOf(Who who) { return who == kUser ? ::getegid() : kOtherGroup; }

// Makes the entries below `top`, in their order.
void Lay(const QTemporaryDir& top, const std::vector<Entry>& entries) {
  for (const auto& [path, mode, owner, group, linkTo] : entries) {
    const QString entry = top.filePath(path);
    if (linkTo != nullptr) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
      ASSERT_TRUE(QFile::link(linkTo[0] == '/' ? top.path() + linkTo : QString(linkTo), entry));
    } else {
      ASSERT_TRUE(QDir().mkpath(entry));
      ASSERT_EQ(::chmod(qPrintable(entry), mode), 0);
    }
    ASSERT_EQ(::lchown(qPrintable(entry), UserOf(owner), GroupOf(group)), 0);
  }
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

constexpr auto kOthers = "belongs to another user; it must be this user's own";
constexpr auto kTheirLink =
    "is a link that belongs to another user, in a folder that every user may add to; it must be this user's own";
QString Written(const char* mode) {
  return QString("may be written by other users (mode %1); it must be this user's alone").arg(mode);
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
// in one line that names the folder, and nothing is made or changed. A folder that every user shares may stand on the
// way, where a link in it must be the user's. The missing folders are made for the user alone. One that cannot be read
// cannot be locked. The folder that the user named may itself be a link.
TEST(FolderLock, TakesOnlyAFolderThatIsTheUsersAloneAndThatItCanLock) {
  if (::geteuid() != 0) return RunAsRootBesideAnotherUser();
  const struct {
    const char* edge;
    std::vector<Entry> entries;  // made in this order; the data folder is way/data
    const char* refused;         // the folder that the refusal names, or none where the folder is taken
    QString refusal;
  } cases[] = {
      {"a data folder and a way that are missing", {}, nullptr, {}},
      {"the user's own group may write in it", {{"way/data", 0770}}, nullptr, {}},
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
  };
  for (const auto& [edge, entries, refused, refusal] : cases) {
    SCOPED_TRACE(edge);
    const QTemporaryDir top;
    Lay(top, entries);
    const QString data = top.filePath("way/data");
    const auto before = Entries(top.path());
    if (refused != nullptr) {
      const std::string named = (top.filePath(refused) + ' ' + refusal).toStdString();
      EXPECT_THAT([&] { platform::FolderLock lock(data); },
                  ThrowsMessage<Error>(AllOf(HasSubstr("data folder " + data.toStdString()), HasSubstr(named))));
      EXPECT_EQ(Entries(top.path()), before) << "nothing is made or changed";
      continue;
    }
    EXPECT_NO_THROW(platform::FolderLock lock(data));
    for (const auto& [path, entry] : Entries(top.path())) {
      if (!before.contains(path))
        EXPECT_EQ(entry.section(' ', 0, 1), QString("40700 %1").arg(::geteuid())) << path.toStdString();
    }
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
}

// A folder of the app's own below a root that the user chose is taken only where every folder of its path from "/"
// down is the user's or the system's and no other user may write in it, so that nobody else can turn the path that the
// engine is given. A folder that everyone may add to but nobody may take another's entry from (sticky, as /tmp is)
// may stand on the way to the root, or be the root, and a link in it must then be the user's or the system's; below the
// root none may. A link on the way is followed where nobody else can turn it, and its target is judged the same way.
// Nothing is made or changed where a place is refused; what is made is the user's alone. Another user's entries are
// given to another user, which only root can do.
TEST(FolderLock, AFolderOfTheAppsOwnIsTakenOnlyWhereEachFolderDownToItIsTheUsersAlone) {
  if (::geteuid() != 0) return RunAsRootBesideAnotherUser();
  const struct {
    const char* edge;
    std::vector<Entry> entries;  // made in this order; the root is way/shared, the build's folder below it
    const char* refused;         // the folder that the refusal names, or none where the place is taken
    QString refusal;
  } cases[] = {
      {"a way that is missing", {}, nullptr, {}},
      {"a root that every user shares", {{"way/shared", 01777}}, nullptr, {}},
      {"a parent that every user shares", {{"way", 01777}}, nullptr, {}},
      {"the user's own folder, open to read", {{"way/shared/korvel", 0755}}, nullptr, {}},
      {"a folder that the user's own group may write in", {{"way/shared/korvel", 0770}}, nullptr, {}},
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
  };
  for (const auto& [edge, entries, refused, refusal] : cases) {
    SCOPED_TRACE(edge);
    const QTemporaryDir top;
    Lay(top, entries);
    const QString root = top.filePath("way/shared");
    const QString build = root + "/korvel/place/build";
    platform::AddOwnRoot(root);
    const auto before = Entries(top.path());
    QString why;
    const auto made = platform::OwnFolder::MakeUsersAlone(build, &why);
    const auto after = Entries(top.path());
    if (refused != nullptr) {
      EXPECT_FALSE(made.has_value());
      EXPECT_EQ(why, top.filePath(refused) + ' ' + refusal);
      EXPECT_EQ(after, before) << "nothing is made or changed";
      continue;
    }
    ASSERT_TRUE(made.has_value()) << why.toStdString();
    EXPECT_EQ(made->Path(), QFileInfo(build).canonicalFilePath()) << "the engine is given the real path";
    // The folders that were made, and the one that the engine writes in, are the user's alone.
    for (const auto& [path, entry] : after) {
      if (before.contains(path) && !QString(build).endsWith(path)) continue;
      EXPECT_EQ(entry.section(' ', 0, 1), QString("40700 %1").arg(::geteuid())) << path.toStdString();
    }
    // The root is held for the run: a folder of the user's put in its place later is refused.
    ASSERT_TRUE(QDir().rename(root, root + ".away"));
    ASSERT_TRUE(QDir().mkpath(root));
    EXPECT_FALSE(platform::OwnFolder::MakeUsersAlone(build, &why).has_value());
    EXPECT_EQ(why, root + " is no longer the folder that was taken for the run");
  }
}

}  // namespace
}  // namespace korvel
