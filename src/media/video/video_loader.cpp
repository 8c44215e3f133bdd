#include "media/video/video_loader.h"

#include <QDir>

#include "framework/device/log_utility.h"
#include "platform/device/device.h"
#include "platform/device/kept_file.h"
#include "platform/device/own_files.h"

namespace korvel::media {
namespace {

// The last component of a remote name, which then names neither a folder nor a hidden file. The leading dots go last,
// so that no character removed ahead of them uncovers one; what this gives is then given back unchanged.
QString SafeFileName(const QString& remoteName) {
  static const QRegularExpression kFolders(R"(^.*[/\\])", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kUnsafe(R"([\x00-\x1f:])");
  static const QRegularExpression kHidden(R"(^\.+)");
  const QString name = QString(remoteName).remove(kFolders).remove(kUnsafe).remove(kHidden);
  return name.isEmpty() ? "movie" : name;
}

}  // namespace

void YTVideoLoader::Load(const QString& url, YTVideoLoadOption loadOption) {
  const Owner turn = loads_.Begin();
  DeleteLoadedMovie();
  videoInfo_.reset();
  moviePath_.clear();
  StartLoading(turn, QString(url).replace(embedURLCheck, watchableURLTransform), loadOption);
}

template <class T>
Task<std::optional<T>> YTVideoLoader::AskResolver(Owner turn, Task<T> request, QString failure) {
  try {
    co_return co_await Within(turn, request);
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& error) {
    SafelyNotifyLogSubscriber(failure + error.what(), true);
  }
  co_return std::nullopt;
}

Task<> YTVideoLoader::StartLoading(Owner turn, QString ytURL, YTVideoLoadOption loadOption) {
  using enum YTVideoLoadStatus;
  SafelyNotifyLogSubscriber("Operation started.");
  SafelyNotifyStatusSubscriber(Loading);
  const auto video =
      co_await AskResolver(turn, resolver->Resolve(ytURL), "An error occurred when acquiring video information.: ");
  if (!video) co_return SafelyNotifyStatusSubscriber(Failed);
  SafelyNotifyLogSubscriber("Obtained video information.");
  if (!supportFormat.contains(video->extension)) {
    qWarning().noquote() << "YTVideoLoader Unsupported video format: " + video->extension;
    co_return SafelyNotifyStatusSubscriber(Failed);
  }

  videoInfo_ = video->info;
  if (loadOption == YTVideoLoadOption::FetchURL) {
    moviePath_ = video->stream_url;
    SafelyNotifyLogSubscriber("YT Original URI is " + ytURL);
    SafelyNotifyLogSubscriber("YT Streamable Video URI is " + moviePath_);
  } else {
    SafelyNotifyStatusSubscriber(Loading);
    if (!co_await DownLoadMovieFromYoutubeAsync(turn, *video)) co_return SafelyNotifyStatusSubscriber(Failed);
  }
  SafelyNotifyLogSubscriber("Video successfully loaded.");
  SafelyNotifyStatusSubscriber(Successful);
}

Task<bool> YTVideoLoader::DownLoadMovieFromYoutubeAsync(Owner turn, ResolvedVideo video) {
  if (video.is_encrypted) {
    SafelyNotifyLogSubscriber("Video is encrypted. Cannot load.", true);
    co_return false;
  }
  SafelyNotifyLogSubscriber("Preparing video. Please wait a moment...");
  const auto bytes =
      co_await AskResolver(turn, resolver->Download(video), "An error occurred while preparing the video: ");
  if (!bytes) co_return false;
  SafelyNotifyLogSubscriber("Video preparation finished！");
  co_return Save(SafeFileName(video.file_name), *bytes);
}

bool YTVideoLoader::Save(const QString& fileName, const QByteArray& bytes) {
  const QDir folder(QDir(Device::Instance().DataDirectory()).absolutePath() + savePath);
  // What a kill left of an earlier download goes first. Every loader writes on this thread, so none is under way.
  if (const auto own = OwnFolder::Find(folder.path())) {
    own->RemoveTemporaries([](const QString& name) { return SafeFileName(name) == name; });
  }
  const QString path = folder.filePath(fileName);
  try {
    KeepFile(path, bytes);
  } catch (const StorageRefused& refusal) {
    SafelyNotifyLogSubscriber(QString("The video could not be saved: ") + refusal.what(), true);
    return false;
  }
  moviePath_ = writtenFile_ = path;
  SafelyNotifyLogSubscriber("File exists. | " + moviePath_);
  return true;
}

void YTVideoLoader::DeleteLoadedMovie() {
  if (!writtenFile_.isEmpty() && RemoveOwnEntry(std::exchange(writtenFile_, {}))) {
    LogUtility::Log("YTVideoLoader The video file has been deleted.");
  }
}

void YTVideoLoader::SafelyNotifyStatusSubscriber(YTVideoLoadStatus status) {
  loadStatus_ = status;
  statusSubscriber.Raise(status);
}

void YTVideoLoader::SafelyNotifyLogSubscriber(const QString& log, bool isWarning) const {
  if (isWarning) {
    qWarning().noquote() << "YTVideoLoader " + log;
  } else {
    LogUtility::Log("YTVideoLoader " + log);
  }
  logSubscriber.Raise(log);
}

}  // namespace korvel::media
