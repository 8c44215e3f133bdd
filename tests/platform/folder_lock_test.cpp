#include "platform/device/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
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

// A folder of the app's own below a root that the user chose, such as one that every user shares as /tmp is, is taken
// as the data folder is: only when each folder from the root down is the user's alone, where only the root may be one
// that everyone may add to but nobody may take another's entry from (sticky). What is made there is the user's alone,
// and nothing is made in a folder that is refused. As root, another user's folder is given to nobody.
TEST(FolderLock, AFolderOfTheAppsOwnIsTakenOnlyWhereEachFolderDownToItIsTheUsersAlone) {
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* edge;
    const char* folder;  // below the root
    mode_t mode;
    uid_t owner;
    gid_t group;
    const char* refusal;
  } cases[] = {
      {"a root that every user shares", "", 01777, 0, 0, nullptr},
      {"the user's own folder, open to read", "/korvel", 0755, 0, 0, nullptr},
      {"a folder that the user's own group may write in", "/korvel", 0770, 0, 0, nullptr},
      {"the build's folder of an earlier run, open to read", "/korvel/place/build", 0755, 0, 0, nullptr},
      {"a root that others may write in", "", 0777, 0, 0, "may be written by other users (mode 0777)"},
      {"a shared root of another user", "", 01777, kNobody, kNobody, "belongs to another user"},
      {"the app's folder, made by another user", "/korvel", 0777, kNobody, kNobody, "belongs to another user"},
      {"a folder below the root that others may write in", "/korvel/place", 01777, 0, 0,
       "may be written by other users (mode 1777)"},
      {"a folder below the root that a shared group may write in", "/korvel/place", 0770, 0, kNobody,
       "may be written by other users (mode 0770)"},
      {"the build's folder, made by another user", "/korvel/place/build", 0755, kNobody, kNobody,
       "belongs to another user"},
      {"the build's folder of an earlier run, open to all", "/korvel/place/build", 0777, 0, 0,
       "may be written by other users (mode 0777)"},
  };
  const bool asRoot = getuid() == 0;
  for (const auto& [edge, below, mode, owner, group, refusal] : cases) {
    SCOPED_TRACE(edge);
    if (!asRoot) continue;
    const QTemporaryDir top;
    const QString root = top.filePath("shared");
    const QString folder = root + below;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(qPrintable(folder), owner, group), 0);
    ASSERT_EQ(::chmod(qPrintable(folder), mode), 0);
    platform::AddOwnRoot(root);
    QString why;
    const bool made = platform::OwnFolder::MakeUsersAlone(root + "/korvel/place/build", &why).has_value();
    if (refusal != nullptr) {
      EXPECT_FALSE(made);
      EXPECT_EQ(why, folder + ' ' + refusal +
                         (owner == 0 ? "; it must be this user's alone" : "; it must be this user's own"));
      EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
      continue;
    }
    ASSERT_TRUE(made) << why.toStdString();
    // The folders that were made, and the one that the engine writes in.
    for (const QString& each : {"/korvel", "/korvel/place", "/korvel/place/build"}) {
      if (each.size() <= QString(below).size() && !each.endsWith("build")) continue;
      EXPECT_EQ(QFileInfo(root + each).permissions() & 0x0077, 0) << each.toStdString();
    }
  }
}

}  // namespace
}  // namespace korvel
