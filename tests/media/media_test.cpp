/*
 * Checks the media code from its small text and size rules up to the video loader. The loader
 * tests share a fixture whose fake resolver holds an answer back until the test gives it, so a
 * test decides when and in which order loads finish. Its Load helper starts a load, answers it and
 * steps frames, while the subscribed statuses record what the loader reported on the way. Files go
 * to a temporary data folder, where the tests look for what was written, kept or deleted.
 */
#include <QDir>
#include <QTemporaryDir>

#include "media/movie_list/movie_texts.h"
#include "media/native_player/movie_player_dialog.h"
#include "media/video/video_controls.h"
#include "media/web/page_messages.h"
#include "platform/text/text_table.h"
#include "support/fixtures.h"

namespace korvel::media {
namespace {

using enum YTVideoLoadStatus;
using testing::ElementsAre;

TEST(PageMessages, APayloadIsCutAtPrefixLengths) {
  EXPECT_EQ(GetWebViewId("movieId@movieId@42", "movieId@"), 42);
  EXPECT_EQ(GetWebViewId("movieId@abc", "movieId@"), 0);
  // The prefix has 8 characters and the result is what follows the first 16, whatever stands
  // there: that is "d@34", not the "34" after the second prefix.
  EXPECT_EQ(GetWebViewElement("movieId@12movieId@34", "movieId@"), "d@34");
}

TEST(MovieTexts, Lengths) {
  // Zero hours are dropped, and minutes lose their leading zero unless they are zero themselves. A
  // zero or empty time shows dashes.
  const std::pair<QString, QString> cases[] = {{"00:05:30", "5:30"},  {"01:02:03", "1:02:03"}, {"00:00:45", "00:45"},
                                               {"00:00:05", "00:05"}, {"0:00", "--:--"},       {"", "--:--"}};
  for (const auto& [time, shown] : cases) EXPECT_EQ(SetUpTime(time), shown);
  // Seconds are cut, not rounded, and minutes run past 60: 3725.9 is 62 * 60 + 5.9.
  EXPECT_EQ(YTVideoPlayerController::GetTime(3725.9), "62:05");
}

TEST(MovieTexts, AgesFollowTwoRules) {
  TextTable::Get().Load({{"MovieUploadMinutes", "{0}min"},
                         {"MovieUploadHours", "{0}h"},
                         {"MovieUploadDays", "{0}d"},
                         {"MovieUploadWeeks", "{0}w"},
                         {"MovieUploadMonths", "{0}mo"},
                         {"MovieUploadYear", "{0}y"}});
  // The text table is shared by the whole process, so the test's texts must not outlast it.
  const ScopeGuard forget([] { TextTable::Get().Load({}); });
  const DateTime now(2025, 6, 2, 12);
  const struct {
    double hoursAgo;
    QString inCategory;
    // The rules differ in where a unit ends and how months count. 100 days before 2 June is 22
    // February: month numbers differ by 4, but only 3 whole months have passed. A date in the
    // future gives no text in a category and "0min" among related movies.
    QString related;
  } cases[] = {{-1, "", "0min"},
               {0.5, "30min", "30min"},
               {24, "1d", "24h"},
               {7 * 24, "1w", "7d"},
               {33 * 24, "4w", "1mo"},
               {100 * 24, "4mo", "3mo"},
               {800 * 24, "2023/03/25", "2y"}};
  for (const auto& [hoursAgo, inCategory, related] : cases) {
    const QString date = now.AddHours(-hoursAgo).ToString();
    EXPECT_EQ(PublishDateAdjustment(date, now), inCategory);
    EXPECT_EQ(RelatedPublishDateAdjustment(date, now), related);
  }
  EXPECT_EQ(RelatedPublishDateAdjustment("soon", now), "");
}

TEST(NativePlayer, ThePictureKeepsAUsableShape) {
  using View = MoviePlayerDialogView;
  EXPECT_EQ(View::ParseAspectRatio({"9", "16"}), 0.5625);
  // A side that is no number, zero or negative would give a useless ratio, so the default takes
  // its place.
  for (const AspectRatio& bad : {AspectRatio{"wide", "9"}, {"16", "0"}, {"0", "0"}, {"-4", "3"}}) {
    EXPECT_EQ(View::ParseAspectRatio(bad), View::DEFAULT_ASPECT_RATIO);
  }
  // The longer side of the area becomes the width, even when the area is upright, and the height
  // follows from the ratio: 1920 / (16 / 9) = 1080.
  EXPECT_EQ(View::GetAdjustedSizeDelta({1080, 1920}, 16.0 / 9, false), QSizeF(1920, 1080));
  EXPECT_EQ(View::GetAdjustedSizeDelta({750, 1000}, 2, false), QSizeF(1000, 500));
}

// Answers when the test says so.
struct FakeResolver : IVideoResolver {
  // The first request for an address creates its pending source; the test completes it later
  // through the same map.
  Task<ResolvedVideo> Resolve(const QString& pageUrl) override { return asked[pageUrl].GetTask(); }
  Task<QByteArray> Download(const ResolvedVideo&) override { return Completed(QByteArray("frames")); }

  std::map<QString, TaskSource<ResolvedVideo>> asked;
};

class VideoLoader : public SceneTest {
 protected:
  VideoLoader() {
    loader->resolver = resolver;
    loader->statusSubscriber.Subscribe(loader, [this](YTVideoLoadStatus status) { statuses.push_back(status); });
  }

  void Load(YTVideoLoadOption option, const ResolvedVideo& video) {
    statuses.clear();
    loader->Load("embed/1", option);
    // The loader must already have asked for the watch address made from "embed/1", as there is
    // nothing to answer otherwise. Taking the source out of the map lets a later load of the same
    // address start with a new one.
    resolver->asked.extract("watch?v=1").mapped().SetResult(video);
    StepFrames();
  }

  QTemporaryDir data;
  // The order of these members matters: the device needs the data folder's path, and being
  // destroyed in reverse, the loader goes before the device and the folder last.
  Device phone{{.dataDirectory = data.path()}};
  std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
  Ref<YTVideoLoader> loader = Make<YTVideoLoader>("import Korvel.Media\nYTVideoLoader {}");
  std::vector<YTVideoLoadStatus> statuses;
};

// A remote name leads to no other folder and names no hidden file, whatever characters it mixes in.
TEST_F(VideoLoader, ADownloadStaysInItsFolderAndGoesWithTheLoader) {
  const QString path = data.filePath("CustomVideoLibrary/Movies/clip.webm");
  for (const char* remote : {"../..\\../clip.webm", ":.clip.webm", "\x01.:.clip.webm"}) {
    SCOPED_TRACE(remote);
    Load(YTVideoLoadOption::Download, {.extension = ".webm", .file_name = remote});
    // A download reports Loading twice, whereas a load that only fetches an address reports it
    // once.
    EXPECT_THAT(statuses, ElementsAre(Loading, Loading, Successful));
    EXPECT_EQ(loader->GetMoviePath(), path);
    EXPECT_EQ(QFile(path).size(), 6);
  }

  Destroy(loader);
  StepFrames();
  EXPECT_FALSE(QFile::exists(path));
}

// What a kill left of an earlier download, between writing and renaming, goes with the next one; a name that the loader
// does not give a video stays.
TEST_F(VideoLoader, ADownloadRemovesWhatAKillLeftOfAnEarlierOne) {
  const QDir movies(data.filePath("CustomVideoLibrary/Movies"));
  // Only a visible video name followed by ".new-" and exactly six letters or digits is a leftover,
  // also when it belongs to another video than the one being loaded.
  const std::pair<QString, bool> entries[] = {
      {"old.mp4.new-Ab12Cd", false}, {"clip.webm.new-zz0099", false},  {"clip.webm.MyCopy", true},
      {"old.mp4.new-Ab12C", true},   {".hidden.mp4.new-Ab12Cd", true}, {"old.mp4.new-Ab12Cd.part", true},
  };
  movies.mkpath(".");
  for (const auto& [entry, _] : entries) QFile(movies.filePath(entry)).open(QIODevice::WriteOnly);
  Load(YTVideoLoadOption::Download, {.extension = ".webm", .file_name = "clip.webm"});
  EXPECT_EQ(loader->GetLoadStatus(), Successful);
  for (const auto& [entry, stays] : entries)
    EXPECT_EQ(QFile::exists(movies.filePath(entry)), stays) << entry.toStdString();
}

TEST_F(VideoLoader, DeletesNoFileThatTheResolverNames) {
  QFile other(data.filePath("settings"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  // The stream address is the path of a local file that the loader did not write. Neither this
  // load nor the one that replaces it may delete that file.
  Load(YTVideoLoadOption::FetchURL, {.extension = ".mp4", .stream_url = other.fileName()});
  EXPECT_THAT(statuses, ElementsAre(Loading, Successful));
  EXPECT_EQ(loader->GetMovieLength(), 0);

  loader->Load("next", YTVideoLoadOption::FetchURL);
  EXPECT_TRUE(other.exists());
}

TEST_F(VideoLoader, FailsOnWhatItCannotPlayOrSave) {
  const LogCapture log;
  // A plain file where the download folder belongs makes the folder impossible to create, so the
  // third video fails on saving although its format is accepted.
  QFile inTheFoldersWay(data.filePath("CustomVideoLibrary"));
  ASSERT_TRUE(inTheFoldersWay.open(QIODevice::WriteOnly));
  for (const ResolvedVideo& video :
       {ResolvedVideo{.extension = ".mkv"}, {.extension = ".mp4", .is_encrypted = true}, {.extension = ".mp4"}}) {
    Load(YTVideoLoadOption::Download, video);
    EXPECT_EQ(loader->GetLoadStatus(), Failed);
  }
  EXPECT_EQ(log.messages.size(), 3);
}

TEST_F(VideoLoader, TheNewerLoadWins) {
  loader->Load("old", YTVideoLoadOption::FetchURL);
  Load(YTVideoLoadOption::FetchURL, {.extension = ".mp4", .stream_url = "new"});
  // The replaced load gets its answer last. It must not overwrite the path of the newer one.
  resolver->asked["old"].SetResult({.extension = ".mp4", .stream_url = "old"});
  StepFrames();
  EXPECT_EQ(loader->GetMoviePath(), "new");
}

}  // namespace
}  // namespace korvel::media
