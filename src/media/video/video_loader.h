#pragma once

#include "framework/shared/latest.h"
#include "media/video/video_resolver.h"
#include "platform/scene/node.h"

namespace korvel::media {

enum class YTVideoLoadStatus { NotStarted, Loading, Failed, Successful };
// Play from the network, or from a downloaded file.
enum class YTVideoLoadOption { FetchURL, Download };

// Turns a page of the video site into something that a player can open. A file that it has downloaded lasts until the
// next load, or until the loader goes.
class YTVideoLoader : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(QString, embedURLCheck, "embed/")
  TEMPLATE_VALUE(QString, watchableURLTransform, "watch?v=")
  // Below the app's data folder.
  TEMPLATE_VALUE(QString, savePath, "/CustomVideoLibrary/Movies")

 public:
  using Node::Node;

  // Returns at once. A load that is still running reports nothing more.
  void Load(const QString& url, YTVideoLoadOption loadOption);

  YTVideoLoadStatus GetLoadStatus() const { return loadStatus_; }
  // The stream's address, or the file's path.
  QString GetMoviePath() const { return moviePath_; }
  bool HasVideoInfo() const { return videoInfo_.has_value(); }
  QString GetMovieTitle() const { return videoInfo_ ? videoInfo_->title : QString(); }
  QString GetMovieAuthor() const { return videoInfo_ ? videoInfo_->author : QString(); }
  // In seconds; 0 when it is not known.
  int GetMovieLength() const { return videoInfo_ ? videoInfo_->length_seconds.value_or(0) : 0; }

  Event<YTVideoLoadStatus> statusSubscriber;
  Event<QString> logSubscriber;

  std::shared_ptr<IVideoResolver> resolver = MakeServiceResolver();
  QStringList supportFormat{".asf", ".avi",  ".dv",  ".m4v", ".mov",  ".mp4",
                            ".mpg", ".mpeg", ".ogv", ".vp8", ".webm", ".wmv"};

 protected:
  void OnDestroyed() override { DeleteLoadedMovie(); }

 private:
  Task<> StartLoading(Owner turn, QString ytURL, YTVideoLoadOption loadOption);
  template <class T>
  Task<std::optional<T>> AskResolver(Owner turn, Task<T> request, QString failure);
  Task<bool> DownLoadMovieFromYoutubeAsync(Owner turn, ResolvedVideo video);
  bool Save(const QString& fileName, const QByteArray& bytes);
  void DeleteLoadedMovie();
  void SafelyNotifyStatusSubscriber(YTVideoLoadStatus status);
  void SafelyNotifyLogSubscriber(const QString& log, bool isWarning = false) const;

  YTVideoLoadStatus loadStatus_ = YTVideoLoadStatus::NotStarted;
  std::optional<VideoInfo> videoInfo_;
  QString moviePath_;
  // The only file that this loader may delete.
  QString writtenFile_;
  Latest loads_;
};

}  // namespace korvel::media
