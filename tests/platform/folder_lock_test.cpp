#include "platform/device/folder_lock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/own_files.h"
#include "support/fixtures.h"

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

// A folder that others may write in could have the settings replaced by theirs, and one that cannot be read cannot be
// locked: each is refused in one line that names it. The folder that the user named may itself be a link.
TEST(FolderLock, TakesOnlyAFolderThatIsTheUsersAloneAndThatItCanLock) {
  constexpr uid_t kNobody = 65534;
  const bool asRoot = getuid() == 0;
  // As root, a folder is given to the group that nobody is in, which is not the user's own group.
  const struct {
    const char* edge;
    QFile::Permissions mode;
    bool theirs;
    bool sharedGroup;
    const char* refusal;
  } cases[] = {
      {"others may write in it", QFile::Permissions(0x7777), false, false, "may be written by other users (mode 0777)"},
      {"a shared group may write in it", QFile::Permissions(0x7770), false, true,
       "may be written by other users (mode 0770)"},
      {"it belongs to another user", QFile::Permissions(0x7700), true, false, "belongs to another user"},
      {"the user's own group may write in it", QFile::Permissions(0x7770), false, false, nullptr},
  };
  for (const auto& [edge, mode, theirs, sharedGroup, refusal] : cases) {
    SCOPED_TRACE(edge);
    if ((theirs || sharedGroup || refusal == nullptr) && !asRoot) continue;
    const Place place;
    ASSERT_TRUE(QDir().mkpath(place.data));
    ASSERT_TRUE(QFile::setPermissions(place.data, mode));
    if (theirs) ASSERT_EQ(::chown(qPrintable(place.data), kNobody, kNobody), 0);
    if (sharedGroup) ASSERT_EQ(::chown(qPrintable(place.data), 0, kNobody), 0);
    if (refusal == nullptr) {
      EXPECT_NO_THROW(platform::FolderLock lock(place.data));
      continue;
    }
    EXPECT_THAT([&] { platform::FolderLock lock(place.data); },
                ThrowsMessage<Error>(AllOf(HasSubstr(refusal), HasSubstr(place.data.toStdString()))));
  }

  // Written but not read, by a user who is not root, in a process of its own: two processes would share it unlocked.
  const Place place;
  ASSERT_TRUE(QDir().mkpath(place.data));
  if (asRoot) ASSERT_EQ(::chown(qPrintable(place.data), kNobody, kNobody), 0);
  ASSERT_TRUE(QFile::setPermissions(place.data, QFile::WriteOwner | QFile::ExeOwner));
  const auto lockTwice = [&] {
    if (asRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::exit(2);
    try {
      const platform::FolderLock first(place.data);
      const platform::FolderLock second(place.data);
    } catch (const Error& refused) {
      std::exit(QString(refused.what()).startsWith("cannot lock the data folder " + place.data) ? 0 : 3);
    }
    std::exit(1);
  };
  EXPECT_EXIT(lockTwice(), testing::ExitedWithCode(0), "");

  const Place linked;
  ASSERT_TRUE(QDir().mkpath(linked.Outside("real")));
  Link(linked.Outside("real"), linked.data);
  const platform::FolderLock first(linked.data);
  EXPECT_THAT([&] { platform::FolderLock second(linked.Outside("real")); },
              ThrowsMessage<Error>(HasSubstr("already running on the data folder")));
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

// A folder of the app's own below a root that the user chose is taken only where every folder of its path from "/"
// down is the user's or the system's and no other user may write in it, so that nobody else can turn the path that the
// engine is given. A folder that everyone may add to but nobody may take another's entry from (sticky, as /tmp is)
// may stand on the way to the root, or be the root, and a link in it must then be the user's or the system's; below the
// root none may. A link on the way is followed where nobody else can turn it, and its target is judged the same way.
// Nothing is made or changed where a place is refused; what is made is the user's alone. Another user's entries are
// given to nobody, which only root can do.
TEST(FolderLock, AFolderOfTheAppsOwnIsTakenOnlyWhereEachFolderDownToItIsTheUsersAlone) {
  enum Who { kUser, kOther };
  // A folder below the test's own, or a link to `linkTo` (from "/" of the test's own folder, or from the link's place).
  struct Entry {
    const char* path;
    mode_t mode;
    Who owner = kUser;
    Who group = owner;
    const char* linkTo = nullptr;
  };
  constexpr auto kOthers = "belongs to another user; it must be this user's own";
  constexpr auto kTheirLink =
      "is a link that belongs to another user, in a folder that every user may add to; it must be this user's own";
  const auto written = [](const char* mode) {
    return QString("may be written by other users (mode %1); it must be this user's alone").arg(mode);
  };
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
      {"a root that others may write in", {{"way/shared", 0777}}, "way/shared", written("0777")},
      {"a shared root of another user", {{"way/shared", 01777, kOther}}, "way/shared", kOthers},
      {"the app's folder, made by another user", {{"way/shared/korvel", 0777, kOther}}, "way/shared/korvel", kOthers},
      {"a folder below the root that others may write in",
       {{"way/shared/korvel/place", 01777}},
       "way/shared/korvel/place",
       written("1777")},
      {"a folder below the root that a shared group may write in",
       {{"way/shared/korvel/place", 0770, kUser, kOther}},
       "way/shared/korvel/place",
       written("0770")},
      {"the build's folder, made by another user",
       {{"way/shared/korvel/place/build", 0755, kOther}},
       "way/shared/korvel/place/build",
       kOthers},
      {"the build's folder of an earlier run, open to all",
       {{"way/shared/korvel/place/build", 0777}},
       "way/shared/korvel/place/build",
       written("0777")},
      {"a parent of another user's", {{"way", 0755, kOther}}, "way", kOthers},
      {"the user's own root in a parent of another user's",
       {{"way", 0755, kOther}, {"way/shared", 0700}},
       "way",
       kOthers},
      {"a parent that others may write in", {{"way", 0777}}, "way", written("0777")},
      {"a parent that a shared group may write in", {{"way", 0775, kUser, kOther}}, "way", written("0775")},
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
       written("0777")},
      {"a link to itself",
       {{"way", 0700}, {"way/shared", 0, kUser, kUser, "shared"}},
       "way/shared",
       "leads through too many links"},
  };
  constexpr uid_t kNobody = 65534;
  const auto userOf = [](Who who) { return who == kUser ? ::geteuid() : kNobody; };
  const auto groupOf = [](Who who) { return who == kUser ? ::getegid() : kNobody; };
  // Root's own group is private, as systems make one for each user; another user's need not be.
  const auto needsRoot = [](const Entry& e) {
    const bool byTheGroupAlone = (e.mode & S_IWGRP) != 0 && (e.mode & S_IWOTH) == 0;
    return e.owner == kOther || e.group == kOther || byTheGroupAlone;
  };
  int notRun = 0;
  for (const auto& [edge, entries, refused, refusal] : cases) {
    SCOPED_TRACE(edge);
    if (::geteuid() != 0 && std::ranges::any_of(entries, needsRoot)) {
      ++notRun;
      continue;
    }
    const QTemporaryDir top;
    for (const auto& [path, mode, owner, group, linkTo] : entries) {
      const QString entry = top.filePath(path);
      if (linkTo != nullptr) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
        ASSERT_TRUE(QFile::link(linkTo[0] == '/' ? top.path() + linkTo : QString(linkTo), entry));
      } else {
        ASSERT_TRUE(QDir().mkpath(entry));
        ASSERT_EQ(::chmod(qPrintable(entry), mode), 0);
      }
      ASSERT_EQ(::lchown(qPrintable(entry), userOf(owner), groupOf(group)), 0);
    }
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
  }
  if (notRun > 0) {
    GTEST_SKIP() << notRun << " of its " << std::size(cases)
                 << " cases need folders of another user or group, which only root can make";
  }
}

}  // namespace
}  // namespace korvel
