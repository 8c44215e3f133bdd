#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>
#include <unistd.h>

#include "drive/harness/small_disk.h"
#include "platform/device/configuration.h"
#include "platform/device/settings_file.h"
#include "support/fixtures.h"
#include "support/other_users.h"
#include "support/small_disk.h"

namespace korvel {
namespace {

const ConfigKey<int> kLimit("test.limit", 3);
const AddressKey kRoot("test.root", "/root/");

// The bytes that the process has allocated and not freed yet.
size_t HeapInUse() {
#if __has_feature(address_sanitizer)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

class FileTest : public testing::Test {
 protected:
  void TearDown() override { Configuration::Load({}); }
  void Write(const QByteArray& bytes) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir folder;
  QString path = folder.filePath("file");
};

TEST_F(FileTest, SettingsKeepAnyKeyAndTheirTypesForTheOwnerAlone) {
  const QString key = "a/b\\c=\n[タグ]";
  SettingsFile(path).SetInt(key, -5);
  SettingsFile(path).SetText("empty", "");
  SettingsFile(path).SetText("gone", "7");
  SettingsFile(path).Delete("gone");

  const SettingsFile settings(path);
  EXPECT_EQ(settings.GetInt(key), -5);
  EXPECT_EQ(settings.GetText(key, "none"), "none");
  EXPECT_TRUE(settings.Has("empty"));
  EXPECT_FALSE(settings.Has("gone"));
  EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(FileTest, DamagedSettingsAreSetAsideEachTime) {
  for (const char* aside : {".damaged", ".damaged-2"}) {
    Write(R"({"GuidKey": "precious)");
    SettingsFile(path).SetInt("a", 1);
    EXPECT_EQ(QFileInfo(path + aside).size(), 21);
    EXPECT_EQ(SettingsFile(path).GetInt("a"), 1);
  }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
}

constexpr auto kIntact = R"({"Text": "a\"},{b", "GuidKey": "g-1234", "Count": 3})";
const SettingsFile::Types kTypes{{"GuidKey", QJsonValue::String}, {"Count", QJsonValue::Double}};

QByteArray Utf16(const QByteArray& text) {
  QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  return encode(QString::fromUtf8(text));
}

// What the app writes: `Aside`, `Count`, `GuidKey`, `Text`, one to a line.
QByteArray Written() {
  return QJsonDocument(QJsonObject{{"Aside", "x,y"}, {"Count", 3}, {"GuidKey", "g-1234"}, {"Text", R"(a"},{b)"}})
      .toJson();
}

// As written, with a member ahead of the others that fills the first block of the disk.
QByteArray WrittenLong() {
  QByteArray bytes = Written();
  return bytes.insert(2, "    \"Aaa\": \"" + QByteArray(5000, 'a') + "\",\n");
}

// `bytes` with those from `from` up to `to` zeroed.
QByteArray Zeroed(QByteArray bytes, qsizetype from, qsizetype to) {
  return bytes.replace(from, to - from, QByteArray(to - from, '\0'));
}

QByteArray Deep(int depth) { return QByteArray("{\"a\":").repeated(depth) + "1" + QByteArray("}").repeated(depth); }

// Each damage, what opening finds, and the values that it keeps: the account, a number, and a text that holds the
// JSON's own characters.
TEST_F(FileTest, DamagedSettingsKeepWhatCanStillBeReadAndSetTheWholeAside) {
  using enum SettingsFile::Condition;
  struct Damage {
    std::string name;
    std::function<void(const QString& path)> make;
    SettingsFile::Condition found;
    QString text;
    QString guid;
    int count;
  };
  const auto bytes = [](QByteArray content) { return [content](const QString& file) { WriteFile(file, content); }; };
  const QByteArray intact(kIntact);
  const QString text = R"(a"},{b)";
  std::vector<Damage> damages{
      {"intact", bytes(intact), Intact, text, "g-1234", 3},
      {"truncated in the last member", bytes(intact.left(intact.size() - 5)), Repaired, text, "g-1234", 0},
      {"truncated in the account", bytes(intact.left(35)), Repaired, text, "", 0},
      {"random bytes", bytes(QByteArray::fromHex("fffe00d8c3a93b1f00ff7b22")), Repaired, "", "", 0},
      {"empty", bytes(""), Repaired, "", "", 0},
      {"an array", bytes("[1,2]"), Repaired, "", "", 0},
      {"null", bytes("null"), Repaired, "", "", 0},
      {"junk after the object", bytes(intact + "\n}{\"GuidKey\": \"other\"}\x01"), Repaired, text, "g-1234", 3},
      {"a folder", [](const QString& file) { QDir().mkpath(file + "/inside"); }, Repaired, "", "", 0},
      {"a link to nothing", [](const QString& file) { QFile::link(file + ".gone", file); }, Repaired, "", "", 0},
      {"nested 5,000 deep", bytes(Deep(5000)), Repaired, "", "", 0},
      {"nested 5,000 deep after the account", bytes(R"({"GuidKey": "g-1234", "Count": 3, "Deep": )" + Deep(5000) + "}"),
       Repaired, "", "g-1234", 3},
      {"UTF-16", bytes(Utf16(intact)), Repaired, text, "g-1234", 3},
      {"the account as a number", bytes(R"({"Text": "a\"},{b", "GuidKey": 1234, "Count": 3})"), Repaired, text, "", 3},
      {"a value of no type of settings", bytes(R"({"Text": "a\"},{b", "GuidKey": "g-1234", "Count": [3]})"), Repaired,
       text, "g-1234", 0},
      // The file as it is written, one member to a line, damaged ahead of the account.
      {"two invalid bytes ahead of the account", bytes(Written().replace("\"x,y\"", "\"\xff\xfe\"")), Repaired, text,
       "g-1234", 3},
      {"a changed comma ahead of the account", bytes(Written().replace("3,\n", "3;\n")), Repaired, text, "g-1234", 0},
      {"an opened bracket ahead of the account", bytes(Written().replace(": 3,", ": [3,")), Repaired, text, "g-1234",
       0},
      {"a lost quote ahead of the account", bytes(Written().replace("x,y\",", "x,y,")), Repaired, text, "g-1234", 3},
      {"a closing brace ahead of the account", bytes(Written().replace("3,\n", "3}\n")), Repaired, text, "g-1234", 3},
      // The opening of the file damaged: the members further on still stand whole.
      {"a changed opening brace", bytes(Written().replace(0, 1, "x")), Repaired, text, "g-1234", 3},
      {"a lost opening brace", bytes(Written().mid(1)), Repaired, text, "g-1234", 3},
      {"a lost opening brace on one line", bytes(intact.mid(1)), Repaired, text, "g-1234", 3},
      {"a changed opening brace on one line", bytes(intact.sliced(1).prepend('x')), Repaired, text, "g-1234", 3},
      {"a NUL in the place of the opening brace", bytes(Written().replace(0, 1, QByteArray(1, '\0'))), Repaired, text,
       "g-1234", 3},
      {"a zeroed first block", bytes(WrittenLong().replace(0, 4096, QByteArray(4096, '\0'))), Repaired, text, "g-1234",
       3},
      {"UTF-16 with its first character zeroed", bytes(Utf16(intact).mid(2).replace(0, 2, QByteArray(2, '\0'))),
       Repaired, text, "g-1234", 3},
      // Zeroed bytes beside the account, in the middle of the file.
      {"zeroed bytes up to the account", bytes(Zeroed(Written(), 1, Written().indexOf("\"GuidKey"))), Repaired, text,
       "g-1234", 0},
      {"zeroed bytes right after the account",
       bytes(Zeroed(Written(), Written().indexOf("\"g-1234\"") + 8, Written().indexOf("xt\""))), Repaired, "", "g-1234",
       3},
  };
  // On one line too, where the brace became any byte that a flipped bit makes of it (';' and '[' among them).
  for (int bit = 0; bit < 8; ++bit) {
    const QByteArray flipped = intact.sliced(1).prepend(char('{' ^ (1 << bit)));
    damages.push_back({"the opening brace on one line with bit " + std::to_string(bit) + " flipped", bytes(flipped),
                       Repaired, text, "g-1234", 3});
  }
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    QTemporaryDir here;
    const QString file = here.filePath("settings.json");
    damage.make(file);
    const bool isFile = QFileInfo(file).isFile();
    const QByteArray damaged = isFile ? ReadFile(file) : QByteArray();

    const SettingsFile settings(file, kTypes);
    EXPECT_EQ(settings.Found(), damage.found);
    EXPECT_EQ(settings.GetText("Text"), damage.text);
    EXPECT_EQ(settings.GetText("GuidKey"), damage.guid);
    EXPECT_EQ(settings.GetInt("Count"), damage.count);
    EXPECT_FALSE(settings.Report().contains("g-1234"));
    if (damage.found == Intact) continue;

    // The whole file is kept aside as it was, and what could be read is written anew.
    const QFileInfo aside(file + ".damaged");
    EXPECT_TRUE(aside.exists() || aside.isSymLink());
    if (isFile) EXPECT_EQ(ReadFile(aside.filePath()), damaged);
    const SettingsFile again(file, kTypes);
    EXPECT_EQ(again.Found(), Intact);
    EXPECT_EQ(again.GetText("Text"), damage.text);
    EXPECT_EQ(again.GetText("GuidKey"), damage.guid);
    EXPECT_EQ(again.GetInt("Count"), damage.count);
  }
}

// A damaged file whose copy aside the full disk refuses serves what could be read of it and stays as it is, through
// changes; the first change once there is room sets it aside before anything replaces it. The disk is a tmpfs of the
// test's own, in a child process.
TEST_F(FileTest, ADamagedFileThatCannotBeSetAsideServesUntilItCan) {
  if (!OnSmallDisk()) return RunOnSmallDisk(1024);
  const QString file = SmallDisk() + "/settings.json";
  const QByteArray cut = QByteArray(kIntact).chopped(5);
  WriteFile(file, cut);
  drive::FillDisk(SmallDisk());
  SettingsFile settings(file, kTypes);
  EXPECT_EQ(settings.Found(), SettingsFile::Condition::Salvaged);
  EXPECT_EQ(settings.GetText("GuidKey"), "g-1234");
  settings.SetInt("Count", 4);
  EXPECT_EQ(settings.GetInt("Count"), 4);
  EXPECT_EQ(ReadFile(file), cut);
  EXPECT_FALSE(QFileInfo::exists(file + ".damaged"));

  drive::FreeDisk(SmallDisk());
  settings.SetInt("Count", 5);
  EXPECT_EQ(ReadFile(file + ".damaged"), cut);
  const SettingsFile again(file, kTypes);
  EXPECT_EQ(again.Found(), SettingsFile::Condition::Intact);
  EXPECT_EQ(again.GetText("GuidKey"), "g-1234");
  EXPECT_EQ(again.GetInt("Count"), 5);
}

// As root, every file may be read: then this runs as a user who is not root, in a process of its own, and the files
// belong to root. Run by a user who is not root, the files are that user's own with the rights taken away.
using SettingsDeathTest = FileTest;

TEST_F(SettingsDeathTest, SettingsThatMayNotBeReadOrSetAsideAreLeftAsTheyAre) {
  const bool asRoot = getuid() == 0;
  struct Case {
    const char* name;
    QByteArray content;
    QFile::Permissions file;
    QFile::Permissions folder;
    // A damaged file that the storage will not let be set aside still serves what could be read of it.
    SettingsFile::Condition found;
  };
  const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFile::Permissions all = owner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  const std::vector<Case> cases{
      {"a whole file that may not be read", kIntact,
       asRoot ? QFile::ReadOwner | QFile::WriteOwner : QFile::Permissions(), asRoot ? all : owner,
       SettingsFile::Condition::Untouchable},
      {"a damaged file in a folder that may not be written", QByteArray(kIntact).left(30),
       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther,
       asRoot ? all & ~QFile::WriteOther : QFile::ReadOwner | QFile::ExeOwner, SettingsFile::Condition::Salvaged},
  };
  for (const Case& unreadable : cases) {
    SCOPED_TRACE(unreadable.name);
    QTemporaryDir here;
    const QString file = here.filePath("settings.json");
    WriteFile(file, unreadable.content);
    ASSERT_TRUE(QFile::setPermissions(file, unreadable.file));
    ASSERT_TRUE(QFile::setPermissions(here.path(), unreadable.folder));
    const auto openUnprivileged = [&] {
      if (asRoot && (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0)) std::exit(2);
      SettingsFile settings(file, kTypes);
      settings.SetText("GuidKey", "new");
      settings.SetInt("Count", 9);
      const bool left = settings.Found() == unreadable.found && settings.GetText("GuidKey") == "new";
      std::exit(left && !settings.Report().isEmpty() ? 0 : 1);
    };
    EXPECT_EXIT(openUnprivileged(), testing::ExitedWithCode(0), "");
    ASSERT_TRUE(QFile::setPermissions(here.path(), owner));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ReadFile(file), unreadable.content);
    EXPECT_EQ(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"settings.json"});
  }
}

// A file that is damaged near its start costs time that grows with the file, not with its square.
TEST_F(FileTest, ALargeDamagedFileIsRepairedInOnePass) {
  constexpr int kKeys = 200'000;
  QByteArray bytes = "{\n    \"A\": \"\xff\xfe\",\n";
  bytes.reserve(kKeys * 24);
  for (int key = 0; key < kKeys; ++key) bytes += "    \"Key" + QByteArray::number(key) + "\": \"value\",\n";
  bytes += "    \"GuidKey\": \"g-1234\"\n}\n";
  WriteFile(path, bytes);
  QElapsedTimer timer;
  timer.start();
  const SettingsFile settings(path, kTypes);
  EXPECT_LT(timer.elapsed(), 30'000);
  EXPECT_EQ(settings.Found(), SettingsFile::Condition::Repaired);
  EXPECT_EQ(settings.GetText("GuidKey"), "g-1234");
  EXPECT_EQ(settings.GetText("Key199999"), "value");
}

TEST_F(FileTest, ATextThatGrowsWithEveryChangeHoldsOnlyItsLastValue) {
  SettingsFile settings(path);
  settings.SetInt("other", 1);
  QString log;
  log.reserve(200'000);
  const size_t before = HeapInUse();
  // As a log that waits to be sent: 200 KB at the end, where every text kept would add up to 20 MB.
  for (int change = 0; change < 200; ++change) settings.SetText("log", log += QString(1000, QChar('a' + change % 26)));
  EXPECT_LT(HeapInUse() - before, 3'000'000);
  EXPECT_EQ(settings.GetInt("other"), 1);
  EXPECT_EQ(SettingsFile(path).GetText("log"), log);
}

TEST_F(SettingsDeathTest, AKillDuringAWriteLeavesTheOldSettings) {
  SettingsFile settings(path);
  settings.SetText("GuidKey", "old");
  // The system kills a process at the byte with which a file outgrows its limit.
  const auto writeUntilKilled = [&] {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    settings.SetText("GuidKey", QString(100'000, 'x'));
  };
  EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SettingsFile(path).GetText("GuidKey"), "old");
}

// A kill while a new file is written, or between naming it and renaming it over the old one, leaves it beside the old
// one: the new settings, or the copy aside of a damaged file, and either may hold the account. The next opening removes
// it, and keeps the file that stood.
TEST_F(SettingsDeathTest, AKillBetweenWritingAndRenamingLeavesNothingBehind) {
  const auto entries = [&] {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  const QByteArray damaged = R"({"GuidKey": "g-1234", "Log": ")" + QByteArray(100'000, 'l');
  const struct {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> write;
    QStringList left;
    QString guid;
  } writes[] = {
      {"the new settings",
       [&] { SettingsFile(path).SetText("GuidKey", "old"); },
       [&] { SettingsFile(path).SetText("GuidKey", QString(100'000, 'x')); },
       {"file"},
       "old"},
      {"the copy aside of a damaged file",
       [&] { Write(damaged); },
       [&] { SettingsFile{path}; },
       {"file", "file.damaged"},
       "g-1234"},
  };
  for (const auto& [name, prepare, write, left, guid] : writes) {
    SCOPED_TRACE(name);
    for (const QString& entry : entries()) QFile::remove(folder.filePath(entry));
    prepare();
    const auto writeUntilKilled = [&] {
      const rlimit limit{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      write();
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(entries().size(), 2) << entries().join(", ").toStdString();
    EXPECT_EQ(SettingsFile(path).GetText("GuidKey"), guid);
    EXPECT_EQ(entries(), left);
  }
}

TEST_F(FileTest, AddressesFollowTheServerAndOverridesBeatTheFile) {
  Write("# A comment\n\nserver = http://a.test/\r\ntest.limit = 4\n");
  Configuration::Load(path);
  EXPECT_EQ(kRoot.Get(), "http://a.test/root/");
  EXPECT_EQ(kLimit.Get(), 4);

  Configuration::Load(path, {{"test.limit", "9"}, {"test.root", "https://b.test"}});
  EXPECT_EQ(kRoot.Get(), "https://b.test/");
  EXPECT_EQ(kLimit.Get(), 9);
}

TEST_F(FileTest, ABadConfigurationNamesItsKey) {
  for (const auto& [line, named] :
       std::vector<std::pair<const char*, const char*>>{{"test.limt = 4", "test.limt"},
                                                        {"test.limit = many", "test.limit"},
                                                        {"test.limit = -1", "test.limit"},
                                                        {"http.idle-timeout-ms = 0", "http.idle-timeout-ms"},
                                                        {"server = ftp://a.test", "server"},
                                                        {"\nnonsense", "line 2"}}) {
    Write(line);
    EXPECT_THAT([&] { Configuration::Load(path); }, testing::ThrowsMessage<Error>(testing::HasSubstr(named)));
  }
  EXPECT_THROW(Configuration::Load(path + "-missing"), Error);
}

// Every numeric key at its edges: only the key's own rule decides, and one without a rule takes no negative number.
TEST_F(FileTest, EachNumberIsJudgedByItsKeysOwnRule) {
  const struct {
    const char* key;
    std::vector<const char*> accepted;
    std::vector<const char*> refused;
  } keys[] = {
      {"test.limit", {"0", "1", "2147483647"}, {"-1", "1.5", "2147483648", "many", ""}},
      {"start.logo-timeout-ms", {"0", "3000"}, {"-3000"}},
      {"http.idle-timeout-ms", {"1", "60000"}, {"0", "-60000"}},
      {"device.latitude", {"-33.8688", "-90", "0", "-0", "90", "35.6812"}, {"-90.0001", "90.5", "nan", "inf", "south"}},
      {"device.longitude", {"-74.0060", "-180", "0", "180", "151.2093"}, {"-180.5", "181", "-inf", "west"}},
  };
  for (const auto& [key, accepted, refused] : keys) {
    for (const char* value : accepted) {
      Write(QString("%1 = %2").arg(key, value).toUtf8());
      EXPECT_NO_THROW(Configuration::Load(path)) << key << " = " << value;
    }
    for (const char* value : refused) {
      Write(QString("%1 = %2").arg(key, value).toUtf8());
      EXPECT_THAT([&] { Configuration::Load(path); }, testing::ThrowsMessage<Error>(testing::HasSubstr(key)))
          << key << " = " << value;
    }
  }
  Write("test.limit = 0");
  Configuration::Load(path);
  EXPECT_EQ(kLimit.Get(), 0);
}

}  // namespace
}  // namespace korvel
