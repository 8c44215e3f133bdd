#include "platform/device/own_files.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/content/content_system.h"
#include "platform/content/crypto.h"
#include "platform/device/folder_lock.h"
#include "platform/device/kept_file.h"
#include "platform/device/settings_file.h"
#include "support/fake_server.h"

namespace korvel {
namespace {

// A file of the user's that a read through a link would take for the settings and for the catalogue.
constexpr auto kTheirs = R"({"GuidKey": "theirs", "entries": []})";
const QString kTheirDigest = Sha256Hex("theirs");

// Whatever the system reports of the watched folders: any opening, reading, change, creation or removal in them.
class Watch {
 public:
  explicit Watch(const QStringList& folders) : handle_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const QString& folder : folders) {
      inotify_add_watch(handle_, QFile::encodeName(folder).constData(),
                        IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                            IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
    }
  }
  ~Watch() { ::close(handle_); }

  // What happened since the last call, one word to an event.
  QStringList Events() const {
    QStringList events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = ::read(handle_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        events << QString("%1 on '%2'").arg(event->mask, 0, 16).arg(event->len ? event->name : "");
        at += sizeof(inotify_event) + event->len;
      }
    }
    return events;
  }

 private:
  int handle_;
};

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// Every entry below `folder` with its bytes, links as links.
QStringList Snapshot(const QString& folder) {
  QStringList entries;
  for (QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
       each.hasNext();) {
    const QFileInfo entry(each.next());
    QString line = entry.filePath();
    if (entry.isSymLink()) {
      line += " -> " + entry.symLinkTarget();
    } else if (entry.isFile()) {
      QFile file(entry.filePath());
      file.open(QIODevice::ReadOnly);
      line += " = " + file.readAll();
    }
    entries << line;
  }
  entries.sort();
  return entries;
}

bool IsPlainFile(const QString& path) { return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(); }
bool IsRealFolder(const QString& path) { return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); }

// A data folder beside the user's other files: `theirs`, and a folder of theirs that holds a catalogue and a file with
// a content file's name. The data folder that the user named is a link to another place, which works as well.
struct Place {
  QTemporaryDir top;
  QString data = top.filePath("data");
  QString outside = top.filePath("outside");
  FakeServer server;

  Place() {
    Write(outside + "/theirs", kTheirs);
    Write(outside + "/folder/catalog.json", kTheirs);
    Write(outside + "/folder/" + kTheirDigest, "theirs");
    QDir().mkpath(top.filePath("real"));
    QFile::link(top.filePath("real"), data);
    AddOwnRoot(data);
  }
  QString Data(const QString& entry) const { return data + '/' + entry; }

  ContentSystem& Content() {
    ContentSystem::Open(Data("content"));
    Await(ContentSystem::Instance().Initialize());
    return ContentSystem::Instance();
  }
};

enum class Aim { File, Nothing, Folder };

// One file operation of the table: the entries of the data folder that a link replaces, and what the app does.
struct Row {
  const char* operation;
  std::function<void(Place&)> prepare;
  QStringList links;
  std::function<void(Place&)> act;
};

const SettingsFile::Types kTypes{{"GuidKey", QJsonValue::String}};
const auto nothing = [](Place&) {};

std::vector<Row> Rows() {
  return {
      {"read a kept file",
       nothing,
       {"settings.json", "device.json"},
       [](Place& p) {
         for (const char* name : {"settings.json", "device.json"}) {
           const SettingsFile file(p.Data(name), kTypes);
           EXPECT_EQ(file.Found(), SettingsFile::Condition::Repaired) << name;
           EXPECT_EQ(file.GetText("GuidKey"), "") << name;
         }
       }},
      {"write a kept file",
       [](Place& p) {
         QDir().mkpath(p.Data("content"));
         QDir().mkpath(p.Data("CustomVideoLibrary/Movies"));
       },
       {"settings.json", "content/catalog.json", "CustomVideoLibrary/Movies/a.mp4"},
       [](Place& p) {
         for (const char* name : {"settings.json", "content/catalog.json", "CustomVideoLibrary/Movies/a.mp4"}) {
           KeepFile(p.Data(name), "mine");
           EXPECT_TRUE(IsPlainFile(p.Data(name))) << name;
           EXPECT_EQ(ReadOwnFile(p.Data(name)).bytes, "mine") << name;
         }
       }},
      {"copy a damaged file aside",
       [](Place& p) { Write(p.Data("settings.json"), R"({"GuidKey": "mine", "Co)"); },
       {"settings.json.damaged"},
       [](Place& p) {
         EXPECT_EQ(SettingsFile(p.Data("settings.json"), kTypes).GetText("GuidKey"), "mine");
         EXPECT_TRUE(QFileInfo(p.Data("settings.json.damaged")).isSymLink());
         EXPECT_EQ(ReadOwnFile(p.Data("settings.json.damaged-2")).bytes, R"({"GuidKey": "mine", "Co)");
       }},
      {"move a damaged entry aside",
       nothing,
       {"settings.json"},
       [](Place& p) {
         EXPECT_EQ(SettingsFile(p.Data("settings.json"), kTypes).GetText("GuidKey"), "");
         EXPECT_TRUE(QFileInfo(p.Data("settings.json.damaged")).isSymLink());
         EXPECT_FALSE(QFileInfo::exists(p.Data("settings.json")));
       }},
      {"remove stale temporaries",
       [](Place& p) {
         Write(p.Data("settings.json.new-Ab12Cd"), R"({"GuidKey": "left"})");
         Write(p.Data("content/catalog.json.new-Zz99Yy"), "{}");
         // Copies that the user made, named as a person names them.
         for (const char* copy : {"settings.json.backup", "settings.json.Backup", "settings.json.BEFORE",
                                  "settings.json.myCopy", "settings.json.old123", "content/catalog.json.backup"}) {
           Write(p.Data(copy), R"({"GuidKey": "mine"})");
         }
       },
       {"settings.json.new-Lk00Lk", "content/" + kTheirDigest + ".new-LkMmLk"},
       [](Place& p) {
         SettingsFile(p.Data("settings.json"), kTypes);
         p.server.Publish("t", "sound");
         p.Content();
         EXPECT_EQ(QDir(p.data).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                   QStringList({"content", "settings.json.Backup", "settings.json.backup", "settings.json.BEFORE",
                                "settings.json.myCopy", "settings.json.old123"}));
         EXPECT_EQ(QDir(p.Data("content")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                   QStringList({"catalog.json", "catalog.json.backup"}));
       }},
      {"take the data folder",
       nothing,
       {},
       [](Place& p) {
         const FolderLock lock(p.data);
         // A folder of the user's put at the data folder's path once it was taken.
         QFile::remove(p.data);
         QFile::link(p.outside + "/folder", p.data);
         KeepFile(p.Data("settings.json"), "mine");
         EXPECT_EQ(ReadOwnFile(p.Data("settings.json")).bytes, "mine");
         EXPECT_EQ(ReadOwnFile(p.Data("catalog.json")).reading, Reading::Failed);
         EXPECT_FALSE(RemoveOwnEntry(p.Data(kTheirDigest)));
         EXPECT_TRUE(IsPlainFile(p.top.filePath("real/settings.json")));
       }},
      {"make an own folder",
       nothing,
       {"content", "CustomVideoLibrary"},
       [](Place& p) {
         p.server.Publish("t", "sound");
         ContentSystem& content = p.Content();
         EXPECT_EQ(Await(content.Read(content.Locate("t").at(0))), "sound");
         KeepFile(p.Data("CustomVideoLibrary/Movies/a.mp4"), "mine");
         EXPECT_TRUE(IsRealFolder(p.Data("content")));
         EXPECT_TRUE(IsPlainFile(p.Data("content/" + Sha256Hex("sound"))));
         EXPECT_TRUE(IsRealFolder(p.Data("CustomVideoLibrary")));
       }},
      {"reach an own folder",
       nothing,
       {"content"},
       [](Place& p) {
         p.server.Publish("t", "sound");
         p.Content();
         EXPECT_EQ(p.server.CountOf("/content/catalog.json"), 1) << "a catalogue through a link was taken";
       }},
      {"read a content file",
       [](Place& p) { QDir().mkpath(p.Data("content")); },
       {"content/catalog.json", "content/" + Sha256Hex("sound")},
       [](Place& p) {
         p.server.Publish("t", "sound");
         ContentSystem& content = p.Content();
         EXPECT_EQ(Await(content.Read(content.Locate("t").at(0))), "sound");
         EXPECT_EQ(p.server.CountOf("/content/catalog.json"), 1);
         EXPECT_TRUE(IsPlainFile(p.Data("content/" + Sha256Hex("sound"))));
       }},
      {"see whether a content file is kept",
       [](Place& p) { QDir().mkpath(p.Data("content")); },
       {"content/" + Sha256Hex(kTheirs)},
       [](Place& p) {
         p.server.Publish("t", kTheirs);
         EXPECT_EQ(p.Content().DownloadSize("t"), qint64(qstrlen(kTheirs)));
       }},
      {"list an own folder",
       nothing,
       {"content"},
       [](Place& p) {
         p.server.Publish("t", "sound");
         p.Content();
       }},
      {"remove an own entry",
       [](Place& p) {
         p.server.Publish("t", "sound");
         Write(p.Data("content/catalog.json"), p.server.answers["/content/catalog.json"].body);
       },
       {"content/" + kTheirDigest},
       [](Place& p) {
         p.Content();
         EXPECT_FALSE(QFileInfo(p.Data("content/" + kTheirDigest)).isSymLink());
       }},
  };
}

// Each operation of the table, with a link to a file of the user's, to nothing and to a folder of theirs in the place
// of each entry that it uses: nothing outside is opened, read, changed or made, and the app goes on with what it
// owns. The real program makes and takes the data folder, and keeps the template caches (tests/app/).
TEST(OwnFiles, NoOperationFollowsALinkOutOfTheAppsFolders) {
  const QStringList walkedByTheProgram{"make the data folder", "keep the template cache of this build"};
  QStringList walked = walkedByTheProgram;
  for (const Row& row : Rows()) {
    walked << row.operation;
    for (const Aim aim : {Aim::File, Aim::Nothing, Aim::Folder}) {
      const QString target = aim == Aim::File ? "theirs" : aim == Aim::Nothing ? "made" : "folder";
      SCOPED_TRACE(QString("%1, through a link to %2").arg(row.operation, target).toStdString());
      Place place;
      row.prepare(place);
      for (const QString& link : row.links) {
        QDir().mkpath(QFileInfo(place.Data(link)).path());
        QFile::remove(place.Data(link));
        ASSERT_TRUE(QFile::link(place.outside + '/' + target, place.Data(link)));
      }
      const QStringList before = Snapshot(place.outside);
      const Watch watch({place.outside, place.outside + "/folder"});
      try {
        row.act(place);
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      EXPECT_EQ(watch.Events().join(", "), "");
      EXPECT_EQ(Snapshot(place.outside), before);
      // The control: the watch sees a read.
      QFile(place.outside + "/theirs").open(QIODevice::ReadOnly);
      EXPECT_NE(watch.Events(), QStringList());
    }
  }
  QStringList operations;
  for (const OwnFileOperation& operation : kOwnFileOperations) operations << operation.name;
  walked.sort();
  operations.sort();
  EXPECT_EQ(walked, operations);
}

// The entries beside the kept files after a kill between writing and renaming, and the copies that a person made, each
// with whether a start leaves it: only a new entry of a file that the app writes, in the form that it names one,
// goes, whatever the letters of any other name. An entry that ends in '/' is a folder of the user's that holds a copy:
// the app's new entries are files, so a folder of their name stays with all that it holds.
TEST(OwnFiles, AStartRemovesOnlyTheNewEntriesThatTheAppMakes) {
  const std::pair<QString, bool> entries[] = {
      // The user's copies, and names that the app never makes.
      {"settings.json.MyCopy", true},
      {"settings.json.BackUp", true},
      {"settings.json.SaveMe", true},
      {"settings.json.AbQrCd", true},
      {"settings.json.backup", true},
      {"device.json.OldOne", true},
      {"content/catalog.json.MyCopy", true},
      {"settings.json.new-ABC", true},
      {"settings.json.new-ABCDE", true},
      {"settings.json.new-ABCDEFG", true},
      {"settings.json.new-AB_DEF", true},
      {"settings.json.NEW-ABCDEF", true},
      {"settings.json.damaged-1.new-ABCDEF", true},
      {"settings.json.damaged-02.new-ABCDEF", true},
      {"settings.json.new-ABCDEF.new-ABCDEF", true},
      {"other.new-ABCDEF", true},
      {"catalog.json.new-ABCDEF", true},
      {"content/settings.json.new-ABCDEF", true},
      {"content/" + kTheirDigest.toUpper() + ".new-ABCDEF", true},
      {"settings.json.new-Fo1der/", true},
      {"device.json.damaged.new-Fo1der/", true},
      {"content/catalog.json.new-Fo1der/", true},
      {"content/" + kTheirDigest + ".new-Fo1der/", true},
      // What a kill left of the app's own writes: the kept files, and the copies aside of damaged ones.
      {"settings.json.new-Ab12Cd", false},
      {"device.json.new-zz0099", false},
      {"settings.json.damaged.new-ABCDEF", false},
      {"device.json.damaged.new-abcdef", false},
      {"settings.json.damaged-2.new-Q1w2E3", false},
      {"device.json.damaged-13.new-000000", false},
      {"content/catalog.json.new-Zz99Yy", false},
      {"content/" + kTheirDigest + ".new-Lk00Lk", false},
  };
  Place place;
  const auto file = [&place](const QString& entry) { return place.Data(entry.endsWith('/') ? entry + "copy" : entry); };
  Write(place.Data("settings.json"), R"({"GuidKey": "mine"})");
  Write(place.Data("device.json"), R"({"id": "mine"})");
  for (const auto& [entry, _] : entries) Write(file(entry), R"({"GuidKey": "mine"})");

  EXPECT_EQ(SettingsFile(place.Data("settings.json"), kTypes).GetText("GuidKey"), "mine");
  EXPECT_EQ(SettingsFile(place.Data("device.json"), {{"tray", QJsonValue::Array}}).GetText("id"), "mine");
  place.server.Publish("t", "sound");
  place.Content();
  for (const auto& [entry, stays] : entries) {
    EXPECT_EQ(ReadOwnFile(file(entry)).bytes, stays ? R"({"GuidKey": "mine"})" : "") << entry.toStdString();
  }
}

}  // namespace
}  // namespace korvel
