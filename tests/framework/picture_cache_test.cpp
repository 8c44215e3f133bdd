/*
 * Checks how pictures are downloaded, shared between views and kept. The cache is given a download
 * function that records the address and leaves the task open, so that a test can answer later, in
 * its own order, with a picture or a failure. Pictures are told apart by their width. Requests
 * start as frames pass, hence the steps between asking and answering.
 */
#include "framework/services/url_texture_cache_service.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

QImage Sized(int width) {
  QImage image(width, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

class PictureCacheTest : public SceneTest {
 protected:
  Ref<Picture> View(int y = 600) {
    return Make<Picture>("Picture { x: 325; y: " + QByteArray::number(y) + "; width: 100; height: 100 }");
  }

  // A width of 0 fails the download.
  void Answer(const QString& url, int width) {
    const TaskSource<StoredImage> download = downloads.take(url);
    width > 0 ? download.SetResult(Sized(width)) : download.SetError(HandledError("not found"));
    // The view takes up its picture over the following frames, so time passes before the test
    // looks at it.
    StepMs(600);
  }

  QStringList asked;
  QMap<QString, TaskSource<StoredImage>> downloads;
  // The function uses the two members above, which are declared first and so outlive this
  // reference to the cache.
  std::shared_ptr<URLTextureCacheService> cache = std::make_shared<URLTextureCacheService>([this](QString url) {
    asked.append(url);
    return downloads[url].GetTask();
  });

  // An answer can let a waiting download start, so the map is emptied one entry at a time until
  // nothing new appears.
  void TearDown() override {
    while (!downloads.isEmpty()) Answer(downloads.firstKey(), 0);
    SceneTest::TearDown();
  }
};

TEST_F(PictureCacheTest, OneDownloadServesEveryViewAndLaterOnesAtOnce) {
  const auto first = View();
  const auto second = View();
  ShowPicture(first, "a");
  StepFrames(2);
  ShowPicture(second, "a");
  Answer("a", 20);
  const auto later = View();
  // No frame passes after this call: a kept picture has to show at once.
  ShowPicture(later, "a");

  for (const auto& view : {first, second, later}) EXPECT_EQ(view->Image().width(), 20);
  EXPECT_EQ(first->size(), QSizeF(100, 100));
  EXPECT_THAT(asked, ElementsAre("a"));
}

TEST_F(PictureCacheTest, ThreeDownloadsRunNearestFirstAndNoneForAViewThatIsGone) {
  for (const int y : {3000, 0, 600, 900, 2000}) ShowPicture(View(y), QString::number(y));
  const auto gone = View(1500);
  ShowPicture(gone, "gone");
  StepFrames(2);
  // The order of asking was 3000, 0, 600, 900, 2000, 1500. The three starts go by distance from
  // the middle of the screen, and the rest wait.
  EXPECT_THAT(asked, ElementsAre("600", "900", "0"));

  Destroy(gone);
  StepFrames();
  for (const char* url : {"600", "900", "0"}) Answer(url, 20);
  // The view at 1500 was next in line, but it is gone, so its address is not fetched.
  EXPECT_THAT(asked, ElementsAre("600", "900", "0", "2000", "3000"));
}

TEST_F(PictureCacheTest, AReusedViewShowsOnlyItsLatestRequest) {
  cache->RegistTexture("cached", Sized(30));
  const std::vector<std::pair<QString, int>> cases{{"quick", 20}, {"cached", 30}, {"", 5}, {"missing", 5}};
  for (const auto& [url, width] : cases) {
    const auto view = View();
    ShowPicture(view, "slow " + url);
    StepFrames(2);
    ShowPicture(view, url, Sized(5));
    StepFrames(2);
    if (downloads.contains(url)) Answer(url, url == "quick" ? 20 : 0);
    // The overtaken picture comes last with width 99 and must not replace what the view shows, be
    // it a download, a kept picture or the default.
    Answer("slow " + url, 99);
    EXPECT_EQ(view->Image().width(), width) << url.toStdString();
  }
}

TEST_F(PictureCacheTest, AFailureGivesTheDefaultAndIsNotRemembered) {
  const auto view = View();
  for (const int width : {0, 20}) {
    cache->RegistDownloadTexture(view, Sized(5), "a");
    StepFrames(2);
    Answer("a", width);
    // The first round fails and leaves the default of width 5. The second asks for the same
    // address again and gets 20.
    EXPECT_EQ(view->Image().width(), std::max(width, 5));
  }
}

TEST_F(PictureCacheTest, AClearedViewIsTransparentOnlyWhileItWaits) {
  const auto view = View();
  view->SetColor(Qt::gray);
  const auto request = [&](const QString& url) {
    cache->RegistDownloadTexture(view, {}, url);
    RawImageUtility::ClearAndRestoreAfterChangeTexture(view);
    StepFrames(2);
    return view->Color();
  };

  EXPECT_EQ(request("a"), Qt::transparent);
  // The view is already transparent at this second request, so the colour to restore must still be
  // the gray from before the first.
  EXPECT_EQ(request("a"), Qt::transparent);
  Answer("a", 20);
  EXPECT_EQ(view->Color(), Qt::gray);
  EXPECT_EQ(request("b"), Qt::transparent);
  // The picture for a is kept, so the colour returns although b has not been answered.
  EXPECT_EQ(request("a"), Qt::gray);
}

}  // namespace
}  // namespace korvel
