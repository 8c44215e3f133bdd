/*
 * Runs the content cache against a fake server, then checks key derivation, encryption and QR
 * codes. A test publishes files, calls `Restart` to open the system on a temporary folder, and
 * reads by address. Request counts and the files on disk then show whether bytes came from the
 * server, the folder or memory. What is published after `Restart` is newer than the catalogue
 * already loaded, so the order of these calls matters.
 */
#include <QDir>
#include <QTemporaryDir>
#include <zbar.h>

#include "platform/content/content_system.h"
#include "platform/content/crypto.h"
#include "platform/content/qr_code.h"
#include "support/fake_server.h"

namespace korvel {
namespace {

class ContentTest : public testing::Test {
 protected:
  // The folder stays the same, so a second call finds the files that were cached before it, as a
  // new start of the app does.
  ContentSystem& Restart() {
    ContentSystem::Open(folder.filePath("cache"));
    EXPECT_TRUE(Await(ContentSystem::Instance().Initialize()));
    return ContentSystem::Instance();
  }
  // Takes the first entry for the address, so the address must be in the catalogue.
  static QByteArray Read(const QString& address) {
    return Await(ContentSystem::Instance().Read(ContentSystem::Instance().Locate(address).at(0)));
  }
  QStringList CachedFiles() const { return QDir(folder.filePath("cache")).entryList({"????????????????*"}); }

  QTemporaryDir folder;
  FakeServer server;
};

TEST_F(ContentTest, DownloadsALabelOnceAndThenWorksWithoutTheServer) {
  // A space and a # in a name test the escaping of addresses: a bare # would start a fragment.
  for (const char* name : {"a b", "c#d", "e", "f", "g"}) server.Publish(name, QByteArray("of ") + name, {"all"});
  ContentSystem& content = Restart();
  // "of a b" and "of c#d" have 6 bytes each, the other three 4 each: 24 in all.
  EXPECT_EQ(content.DownloadSize("all"), 24);

  const ContentDownload download = content.Download("all");
  EXPECT_EQ(download.Progress(), 0);
  // The download of the whole label is still under way here; the single request counted below
  // shows that both share one transfer.
  EXPECT_EQ(Read("a b"), "of a b");
  Await(download.Finished());
  EXPECT_EQ(download.Progress(), 1);
  EXPECT_EQ(server.CountOf("/content/a b"), 1);

  // From here the server has no answers, so the catalogue and the files must come from the folder,
  // and a failed update must not spoil them.
  server.answers.clear();
  EXPECT_EQ(Restart().DownloadSize("all"), 0);
  Await(ContentSystem::Instance().UpdateCatalog());
  EXPECT_EQ(Read("c#d"), "of c#d");
}

TEST_F(ContentTest, RefusesAWrongHashAndReplacesADamagedCacheFile) {
  server.Publish("table", "sound");
  // Only the answer changes, not the catalogue. "other" is as long as "sound", so the size cannot
  // give it away, only the hash.
  server.answers["/content/table"] = {"other"};
  Restart();
  EXPECT_THROW(Read("table"), HandledError);
  EXPECT_TRUE(CachedFiles().isEmpty());

  server.Publish("table", "sound");
  EXPECT_EQ(Read("table"), "sound");
  ASSERT_TRUE(QFile::resize(folder.filePath("cache/" + CachedFiles().at(0)), 2));
  EXPECT_EQ(Read("table"), "sound");
}

TEST_F(ContentTest, AFileReplacedOnTheServerArrivesAtTheSecondAttempt) {
  server.Publish("table", "old");
  Restart();
  server.Publish("table", "new");
  // The loaded catalogue still holds the hash of "old", so the new bytes are refused. The next
  // read succeeds only if the catalogue was renewed in between.
  EXPECT_THROW(Read("table"), HandledError);
  EXPECT_EQ(Read("table"), "new");
}

// What came but could not be kept serves the run from memory, without a second download, and the refusal is counted
// all the same.
TEST_F(ContentTest, HoldsWhatTheStorageRefusesAndCountsEachTimeThatItBeginsTo) {
  for (const char* name : {"a", "b", "c", "d"}) server.Publish(name, name);
  ContentSystem& content = Restart();
  const QString cache = folder.filePath("cache");
  // A file in the place of the folder fails every write, as a full disk does, also for root.
  const auto block = [&] { return QDir(cache).removeRecursively() && QFile(cache).open(QIODevice::WriteOnly); };
  // The count runs on across tests, so only the difference from here means anything.
  const int before = Storage::Refusals();
  ASSERT_TRUE(block());
  EXPECT_EQ(Read("a"), "a");
  EXPECT_EQ(Read("b"), "b");
  EXPECT_TRUE(content.IsStorageRefusing());
  // Two refused files in a row count once, because the count rises when refusing begins, not with
  // each file.
  EXPECT_EQ(Storage::Refusals(), before + 1);
  EXPECT_EQ(Read("a"), "a");
  EXPECT_EQ(content.DownloadSize("a"), 0);
  EXPECT_EQ(server.CountOf("/content/a"), 1);

  ASSERT_TRUE(QFile::remove(cache));
  EXPECT_EQ(Read("c"), "c");
  EXPECT_FALSE(content.IsStorageRefusing());
  // Only "c" is on disk: "a" and "b" were not written later.
  EXPECT_EQ(CachedFiles().size(), 1);
  ASSERT_TRUE(block());
  EXPECT_EQ(Read("d"), "d");
  EXPECT_EQ(Storage::Refusals(), before + 2);
}

TEST_F(ContentTest, RefusesEntriesThatLeaveTheirFolder) {
  server.Publish("table", "x");
  ContentSystem& content = Restart();
  const QString sound = Sha256Hex("x");
  // The entries skip the catalogue. The first four have a correct hash, so only the path can be at
  // fault; the last has a good path, but a hash that would lead out of the folder.
  for (const CatalogEntry& entry : std::vector<CatalogEntry>{{"a", "../x", 1, sound},
                                                             {"a", "b/../../x", 1, sound},
                                                             {"a", "/x", 1, sound},
                                                             {"a", server.Url("/x"), 1, sound},
                                                             {"a", "table", 1, "../settings.json"}}) {
    EXPECT_THROW(Await(content.Read(entry)), HandledError) << entry.path.toStdString();
  }
  EXPECT_THROW(Await(content.Download("unknown").Finished()), HandledError);
  // The one request is from the restart, so the entries were refused before anything was fetched.
  EXPECT_EQ(server.received.size(), 1u);
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 2, 20).toHex(), "ea600e44311f192490414fa62d3027f05da0c066");
  const QByteArray cipher =
      EncryptAes256Cbc(QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"),
                       QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                       QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
  EXPECT_EQ(cipher.left(16).toHex(), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  // The input fills one block of 16 bytes, so the padding adds a whole second one; only the first
  // is compared above.
  EXPECT_EQ(cipher.size(), 32);
}

TEST(QrCode, AScannerReadsItInAWhiteFrame) {
  const QString text = "korvel-member:0123456789?sig=AbC";
  const QImage code = MakeQrCode(text);
  ASSERT_EQ(code.size(), QSize(512, 512));
  EXPECT_EQ(code.pixelColor(0, 0), Qt::black);

  // What a copy adds around the picture is 0, which the inversions turn into white.
  QImage framed = code.convertToFormat(QImage::Format_Grayscale8);
  framed.invertPixels();
  framed = framed.copy(-64, -64, 640, 640);
  framed.invertPixels();
  // The scanner reads the pixels in place, so `framed` must outlive the scan. Rows of 640 bytes
  // need no filling up to a multiple of four, which would shift the picture.
  zbar::Image scanned(640, 640, "Y800", framed.constBits(), framed.sizeInBytes());
  zbar::ImageScanner scanner;
  ASSERT_EQ(scanner.scan(scanned), 1);
  EXPECT_EQ(scanned.symbol_begin()->get_data(), text.toStdString());
  EXPECT_TRUE(MakeQrCode("").isNull());
}

}  // namespace
}  // namespace korvel
