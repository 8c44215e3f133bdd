#include <QTemporaryDir>
#include <csignal>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>

#include "platform/device/configuration.h"
#include "platform/device/settings_file.h"
#include "support/fixtures.h"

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

using SettingsDeathTest = FileTest;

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

}  // namespace
}  // namespace korvel
