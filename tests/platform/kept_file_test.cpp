#include "platform/device/kept_file.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <atomic>
#include <dlfcn.h>
#include <sys/stat.h>

#include "drive/harness/small_disk.h"
#include "platform/content/content_system.h"
#include "platform/content/crypto.h"
#include "platform/device/notifications.h"
#include "platform/device/settings_file.h"
#include "platform/device/system_services.h"
#include "platform/device/wall_clock.h"
#include "support/fake_server.h"
#include "support/small_disk.h"

namespace {

// The system's sync, in this test program in the place of the library's: it can be interrupted, as by a signal, and
// it notes the folders that it syncs.
std::atomic<int> interruptions = 0;
std::atomic<bool> noting = false;
std::vector<struct stat> syncedFolders;

}  // namespace

extern "C" int fsync(int handle) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (interruptions > 0) {
    --interruptions;
    errno = EINTR;
    return -1;
  }
  struct stat status{};
  if (noting && ::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) syncedFolders.push_back(status);
  return system(handle);
}

namespace korvel {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One kind of file that the app keeps: `write` stores `mark` with about `bulk` bytes beside it, as the app does, and
// `read` gives the mark that a new start finds, or what is wrong with the file.
struct Keeper {
  const char* name;
  std::function<void(const QString& folder, const QString& mark, int bulk)> write;
  std::function<QString(const QString& folder)> read;
};

void WriteSettings(const QString& folder, const QString& mark, int bulk) {
  SettingsFile settings(folder + "/settings.json");
  settings.SetText("UnsentLogs", QString(bulk, 'l'));
  settings.SetText("GuidKey", mark);
}

QString ReadSettings(const QString& folder) {
  const SettingsFile settings(folder + "/settings.json");
  return settings.Found() == SettingsFile::Condition::Intact ? settings.GetText("GuidKey") : settings.Report();
}

// The phone's id, and a reminder that waits in the tray.
void WriteDevice(const QString& folder, const QString& mark, int bulk) {
  const Device phone(Device::Options{folder});
  DeviceInfo::UniqueId();
  LocalNotifications::Send({.title = mark, .text = QString(bulk, 'r'), .fireTime = WallClock::Now().AddDays(9)}, "c");
}

QString ReadDevice(const QString& folder) {
  const SettingsFile file(folder + "/device.json", {{"tray", QJsonValue::Array}});
  if (file.Found() != SettingsFile::Condition::Intact) return file.Report();
  return file.Get("id").toString().left(8) + ' ' + file.Get("tray").toArray().last()["title"].toString();
}

// The catalogue and a file that it lists.
class ContentKeeper {
 public:
  // Each folder has a server of its own.
  void Write(const QString& folder, const QString& mark, int bulk) {
    if (std::exchange(folder_, folder) != folder) {
      server_.reset();
      server_.emplace();
    }
    server_->Publish(mark, QByteArray(bulk, 'c'));
    ContentSystem::Open(folder + "/content");
    ContentSystem& content = ContentSystem::Instance();
    Await(content.Initialize());
    Await(content.UpdateCatalog());
    try {
      Await(content.Read(content.Locate(mark).at(0)));
    } catch (const StorageRefused&) {
    }
  }

  // The newest mark in the kept catalogue whose file the cache holds; no file in the cache may be cut.
  static QString Read(const QString& folder) {
    const QDir cache(folder + "/content");
    for (const QString& name : cache.entryList({"????????????????*"}, QDir::Files)) {
      if (Sha256Hex(ReadFile(cache.filePath(name))) != name) return "a cut file is kept as " + name;
    }
    const auto catalog = QJsonDocument::fromJson(ReadFile(cache.filePath("catalog.json")));
    QHash<QString, QString> listed;
    for (const QJsonValue entry : catalog["entries"].toArray()) {
      listed.insert(entry["address"].toString(), entry["sha256"].toString());
    }
    if (listed.isEmpty()) return "the catalogue is lost";
    for (const char* mark : {"again", "new", "old"}) {
      if (listed.contains(mark) && QFile::exists(cache.filePath(listed[mark]))) return mark;
    }
    return "no file is cached";
  }

 private:
  QString folder_;
  std::optional<FakeServer> server_;
};

// Each file that the app keeps, written on a disk that is full and on one with 16 KB free: what did not fit leaves the
// old file whole and the storage refusing, what fits is written whole, and once there is room again the next write
// is kept. Writes of 2 KB stay within the buffer of a file that is being saved, writes of 40 KB go beyond it. The disk
// is a tmpfs of 1 MB in a mount namespace of the test's own; a file written to it in blocks until it refuses one, then
// cut back by the room to be left, fills it. The test runs itself again in a child process, which mounts the disk.
TEST(KeptFileTest, StayWholeWhenTheDiskIsFull) {
  if (!OnSmallDisk()) return RunOnSmallDisk(1024);
  ContentKeeper content;
  const std::vector<Keeper> keepers{
      {"settings", WriteSettings, ReadSettings},
      {"device", WriteDevice, ReadDevice},
      {"content", [&](const QString& folder, const QString& mark, int bulk) { content.Write(folder, mark, bulk); },
       ContentKeeper::Read},
  };
  constexpr int kSmall = 2'000;
  constexpr int kLarge = 40'000;
  constexpr qint64 kFewKilobytes = 16 * 1024;
  const QString disk = SmallDisk();
  int round = 0;
  for (const Keeper& keeper : keepers) {
    for (const qint64 room : {qint64{0}, kFewKilobytes}) {
      for (const int bulk : {kSmall, kLarge}) {
        const QString folder = QString("%1/%2-%3").arg(disk).arg(keeper.name).arg(++round);
        SCOPED_TRACE(QString("%1 with %2 bytes free, writing %3").arg(keeper.name).arg(room).arg(bulk).toStdString());
        keeper.write(folder, "old", kSmall);
        const QString old = keeper.read(folder);
        ASSERT_TRUE(old.endsWith("old")) << old.toStdString();

        drive::FillDisk(disk, room);
        ASSERT_LE(drive::FreeBytes(disk), room);
        const int refusals = Storage::Refusals();
        keeper.write(folder, "new", bulk);
        const bool fits = room > 0 && bulk == kSmall;
        EXPECT_EQ(keeper.read(folder), QString(old).replace("old", fits ? "new" : "old"));
        EXPECT_EQ(Storage::Refusals() > refusals, !fits);

        drive::FreeDisk(disk);
        keeper.write(folder, "again", kSmall);
        EXPECT_EQ(keeper.read(folder), QString(old).replace("old", "again"));
        EXPECT_FALSE(Storage::IsRefusing());
      }
    }
  }
}

// A sync that a signal interrupts is tried again, and once the new file has its name the folder is synced too, so that
// a power cut cannot bring the old one back.
TEST(KeptFileTest, AnInterruptedSyncIsTriedAgainAndTheFolderIsSynced) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("kept");
  KeepFile(path, "old");
  interruptions = 2;
  noting = true;
  EXPECT_NO_THROW(KeepFile(path, "new"));
  noting = false;
  EXPECT_EQ(interruptions, 0);
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_FALSE(Storage::IsRefusing());

  struct stat place{};
  ASSERT_EQ(::stat(QFile::encodeName(folder.path()).constData(), &place), 0);
  EXPECT_TRUE(std::ranges::any_of(syncedFolders, [&](const struct stat& synced) {
    return synced.st_dev == place.st_dev && synced.st_ino == place.st_ino;
  }));
}

}  // namespace
}  // namespace korvel
