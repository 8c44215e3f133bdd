#pragma once

#include <QHash>
#include <list>

#include "framework/screens/singleton.h"
#include "platform/ui/picture.h"

namespace korvel::framework {

// Shows the picture at a path on the content server (banners, badges), or at a full address (thumbnails). Until it has
// arrived, and when it cannot, `picture` shows `fallback`, or else its template's placeholder. Safe for recycled rows.
void ShowServerPicture(const Ref<Picture>& picture, const QString& path, const QImage& fallback = {});
void ShowPicture(const Ref<Picture>& picture, const QString& url, const QImage& fallback = {});

// Downloads pictures and keeps them for the run. Views that ask for one address share its download, three downloads run
// at a time, and the next is the one whose view lies nearest the middle of the window. A view receives only the answer
// to its latest request. Its box never changes: the template's `fillMode` fits the picture into it.
class URLTextureCacheService : public Pinned, public TaggedSceneSingleton<URLTextureCacheService> {
 public:
  static constexpr auto S3ImagePath = "orvix-api/image/";
  // The content server's root, with its final slash.
  static QString S3URL();

  // Gives the picture at an address, or fails.
  using Downloader = std::function<Task<StoredImage>(QString url)>;

  URLTextureCacheService();
  explicit URLTextureCacheService(Downloader download) : download_(std::move(download)) {}

  void Initialized();

  // Unlike `ShowPicture` these leave the view as it is while it waits. `defaultTexture`, unless it is null, is for an
  // empty address and a failed download. With `isImageUrl`, `url` is a name in the content server's image folder.
  void RegistDownloadTexture(const Ref<Picture>& rawImage, const QImage& defaultTexture, const QString& url,
                             bool isImageUrl = false);
  void RegisterDownloadResourceServerTexture(const Ref<Picture>& rawImage, const QImage& defaultTexture,
                                             const QString& path);

  // Null unless that address has been downloaded. What was downloaded stays for the run, its pixels only while a view
  // draws them: they are decoded again from the bytes that came.
  StoredImage GetCacheTexture(const QString& url) const { return textureCacheDic_.value(url); }
  // The first picture for an address stays.
  void RegistTexture(const QString& url, const StoredImage& texture);

  // Makes a view that waits for a download transparent until it gets a picture.
  void HideWhileWaiting(const Ref<Picture>& rawImage);

 private:
  struct DownloadTaskObject {
    Ref<Picture> rawImage;
    QImage defaultTexture;
  };

  // It stays in the list from the first request until its result is applied.
  struct DownloadTask {
    enum class Stage { Queued, Downloading, Finished };

    QString url;
    std::vector<DownloadTaskObject> objList;
    Stage stage = Stage::Queued;
  };
  using TaskList = std::list<DownloadTask>;

  struct HiddenView {
    Ref<Picture> rawImage;
    QColor color;
    Subscription changes;
  };

  void Enqueue(DownloadTaskObject object, const QString& url);
  Task<> StartDownloadsAfterLayout();
  void StartDownloads();
  TaskList::iterator PullPriorityTask();
  Task<> Download(TaskList::iterator task);
  Task<> ApplyInBatches();
  void ApplyFinished();
  void SetupTexture(const Ref<Picture>& rawImage, const StoredImage& texture);
  void Reveal(const Ref<Picture>& rawImage);
  qsizetype Count(DownloadTask::Stage stage) const;

  Downloader download_;
  TaskList taskList_;
  QHash<QString, StoredImage> textureCacheDic_;
  std::vector<HiddenView> hidden_;
  bool initialized_ = false;
  bool isStarting_ = false;
  bool isApplying_ = false;
};

namespace TextureUtility {

// Shows all of the picture within the view's box; `PaintedRect` tells where.
inline void SetAspect(const Ref<Picture>& rawImage) { rawImage->SetFillMode(Picture::Fit); }
// Loads one picture outside the queue, sharing only the cache.
Task<> CoroutineApplyTextureFromURL(Ref<Picture> rawImage, QImage defaultTexture, QString url);
Task<> CoroutineWaitFinish(Task<> routine, std::function<void()> action);

}  // namespace TextureUtility

namespace RawImageUtility {

// Runs `action` now, and whenever the view gets another picture.
Subscription RegisterOnChangeTexture(const Ref<Picture>& rawImage, std::function<void()> action);
// Call it right after asking for a picture: the view is transparent until that has arrived.
void ClearAndRestoreAfterChangeTexture(const Ref<Picture>& rawImage);

}  // namespace RawImageUtility

}  // namespace korvel::framework
