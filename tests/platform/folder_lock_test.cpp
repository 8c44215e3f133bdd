#include "platform/device/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "support/fixtures.h"

namespace korvel {
namespace {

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

}  // namespace
}  // namespace korvel
