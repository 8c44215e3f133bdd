/*
 * Fetches pictures by address for views, looking first in a cache keyed by the full address. A
 * miss joins or creates a task in one list; the task goes from Queued to Downloading to Finished
 * and leaves once its views have been served. Starting waits a frame and applying goes in batches,
 * and isStarting_ and isApplying_ keep a second coroutine of either kind from being launched while
 * one is pending. Hidden views are tracked apart from the tasks and get their colour back when a
 * picture is set.
 */
#include "framework/services/url_texture_cache_service.h"

#include <QLineF>
#include <limits>

#include "platform/device/configuration.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"

namespace korvel::framework {
namespace {

const AddressKey kContentServer("pictures.base-url", "/cdn/");
constexpr int kDownloadsAtOnce = 3;
constexpr double kBatchIntervalMs = 500;

// An empty path stays empty, so that it leads to the default picture and not to a download of the
// bare server root.
QString OnContentServer(const QString& path) { return path.isEmpty() ? path : URLTextureCacheService::S3URL() + path; }

// From the middle of the window to the circle around the view, so that a large view counts as nearer.
qreal DistanceFromMiddle(const Picture& view) {
  const Ref<Item> root = Scene::Instance().Root();
  const QRectF box = view.mapRectToItem(root.Get(), view.boundingRect());
  // A view centred 300 from the middle with a half diagonal of 100 scores 200 and beats one
  // centred 260 away with 40, which scores 220. The score is negative when the circle covers the
  // middle.
  return QLineF(root->boundingRect().center(), box.center()).length() - QLineF(box.center(), box.topLeft()).length();
}

}  // namespace

void ShowServerPicture(const Ref<Picture>& picture, const QString& path, const QImage& fallback) {
  ShowPicture(picture, OnContentServer(path), fallback);
}

void ShowPicture(const Ref<Picture>& picture, const QString& url, const QImage& fallback) {
  URLTextureCacheService& cache = URLTextureCacheService::Ensure();
  // With a cached picture the fallback is skipped, as the next call sets the real one at once.
  if (cache.GetCacheTexture(url).IsNull()) picture->SetImage(fallback);
  cache.RegistDownloadTexture(picture, fallback, url);
}

QString URLTextureCacheService::S3URL() { return kContentServer.Get(); }

URLTextureCacheService::URLTextureCacheService() : URLTextureCacheService(DownloadStoredPicture) {}

void URLTextureCacheService::Initialized() {
  if (!std::exchange(initialized_, true)) qDebug("URLTextureCacheService.Initialized");
}

void URLTextureCacheService::RegistDownloadTexture(const Ref<Picture>& rawImage, const QImage& defaultTexture,
                                                   const QString& url, bool isImageUrl) {
  if (!rawImage) return;
  // Withdrawing the view's earlier requests comes before every return below, so a late answer
  // cannot overwrite a default or cached picture set here.
  for (DownloadTask& task : taskList_) {
    std::erase_if(task.objList, [&](const DownloadTaskObject& object) { return object.rawImage == rawImage; });
  }
  if (url.isEmpty()) return SetupTexture(rawImage, defaultTexture);

  const QString address = isImageUrl ? S3URL() + S3ImagePath + url : url;
  if (const StoredImage cached = GetCacheTexture(address); !cached.IsNull()) return SetupTexture(rawImage, cached);
  Enqueue({rawImage, defaultTexture}, address);
}

void URLTextureCacheService::RegisterDownloadResourceServerTexture(const Ref<Picture>& rawImage,
                                                                   const QImage& defaultTexture, const QString& path) {
  RegistDownloadTexture(rawImage, defaultTexture, OnContentServer(path));
}

void URLTextureCacheService::RegistTexture(const QString& url, const StoredImage& texture) {
  // Failures are not stored, so a later request for the address tries again.
  if (!texture.IsNull() && !textureCacheDic_.contains(url)) textureCacheDic_.insert(url, texture);
}

void URLTextureCacheService::HideWhileWaiting(const Ref<Picture>& rawImage) {
  std::erase_if(hidden_, [](const HiddenView& view) { return !view.rawImage; });
  const auto waitsFor = [&](const DownloadTask& task) {
    return std::ranges::count(task.objList, rawImage, &DownloadTaskObject::rawImage) > 0;
  };
  // A second call must not get through: it would record transparent as the colour to restore.
  if (std::ranges::none_of(taskList_, waitsFor) || std::ranges::count(hidden_, rawImage, &HiddenView::rawImage)) return;

  const Subscription changes = rawImage->OnImageChanged.Subscribe(this, [this, rawImage] { Reveal(rawImage); });
  hidden_.push_back({rawImage, rawImage->Color(), changes});
  rawImage->SetColor(Qt::transparent);
}

void URLTextureCacheService::Enqueue(DownloadTaskObject object, const QString& url) {
  auto task = std::ranges::find_if(taskList_, [&](const DownloadTask& other) {
    // Enqueue runs only after a cache miss, so a Finished task for this address is one that
    // failed; the new request gets a fresh download.
    return other.url == url && other.stage != DownloadTask::Stage::Finished;
  });
  if (task == taskList_.end()) task = taskList_.insert(task, {.url = url});
  task->objList.push_back(std::move(object));
  if (!isStarting_) StartDownloadsAfterLayout();
}

// By then the frame's other requests are in and their views stand in their places.
Task<> URLTextureCacheService::StartDownloadsAfterLayout() {
  {
    // The flag drops before StartDownloads runs, so a request made during it can schedule another
    // start.
    const ScopeGuard starting = RaiseFlag(isStarting_);
    co_await NextFrame();
  }
  StartDownloads();
}

void URLTextureCacheService::StartDownloads() {
  for (DownloadTask& task : taskList_) {
    // PullPriorityTask dereferences every queued view, so those that are gone must be removed
    // first.
    std::erase_if(task.objList, [](const DownloadTaskObject& object) { return !object.rawImage; });
  }
  // Only queued tasks may go. One that is downloading stays even without views, because its
  // Download coroutine holds an iterator to it.
  taskList_.remove_if(
      [](const DownloadTask& task) { return task.stage == DownloadTask::Stage::Queued && task.objList.empty(); });
  // With five queued and one downloading, two more start. PullPriorityTask changes the stage
  // itself, which is what moves both counts and ends the loop.
  while (Count(DownloadTask::Stage::Queued) > 0 && Count(DownloadTask::Stage::Downloading) < kDownloadsAtOnce) {
    Download(PullPriorityTask());
  }
}

URLTextureCacheService::TaskList::iterator URLTextureCacheService::PullPriorityTask() {
  // The caller has made sure that a queued task exists, so this is never the end iterator. On
  // equal distances the earlier task wins.
  auto chosen = std::ranges::find(taskList_, DownloadTask::Stage::Queued, &DownloadTask::stage);
  qreal best = std::numeric_limits<qreal>::max();
  for (auto task = chosen; task != taskList_.end(); ++task) {
    if (task->stage != DownloadTask::Stage::Queued) continue;
    for (const DownloadTaskObject& object : task->objList) {
      if (const qreal distance = DistanceFromMiddle(*object.rawImage); distance < best) {
        best = distance;
        chosen = task;
      }
    }
  }
  chosen->stage = DownloadTask::Stage::Downloading;
  return chosen;
}

Task<> URLTextureCacheService::Download(TaskList::iterator task) {
  // The cache may have been filled while the task was queued, since CoroutineApplyTextureFromURL
  // loads outside this list.
  if (GetCacheTexture(task->url).IsNull()) {
    if (const auto texture = co_await Attempt(download_(task->url))) RegistTexture(task->url, *texture);
  }
  // A failed download finishes too, with nothing in the cache, and ApplyFinished then turns to
  // each view's default.
  task->stage = DownloadTask::Stage::Finished;
  if (!isApplying_) ApplyInBatches();
  if (!isStarting_) StartDownloadsAfterLayout();
}

// The first result after a quiet frame shows at once. While more keep coming they show together, twice a second.
Task<> URLTextureCacheService::ApplyInBatches() {
  const ScopeGuard applying = RaiseFlag(isApplying_);
  co_await EndOfFrame();
  while (true) {
    ApplyFinished();
    co_await NextFrame();
    co_await EndOfFrame();
    // Nothing suspends between this count and the guard lowering isApplying_, so a result
    // finishing later finds the flag down and starts a new round.
    if (Count(DownloadTask::Stage::Finished) == 0) co_return;
    co_await Delay(this, kBatchIntervalMs);
  }
}

void URLTextureCacheService::ApplyFinished() {
  for (auto task = taskList_.begin(); task != taskList_.end();) {
    if (task->stage != DownloadTask::Stage::Finished) {
      ++task;
      continue;
    }
    const StoredImage texture = GetCacheTexture(task->url);
    // One by one, since a view that hears of its picture may make another ask anew.
    while (!task->objList.empty()) {
      // The entry is copied and erased before the view is told, because a nested request edits
      // these same vectors. New tasks may join the list meanwhile, as std::list keeps its
      // iterators valid.
      const DownloadTaskObject object = task->objList.front();
      task->objList.erase(task->objList.begin());
      Guarded([&] { SetupTexture(object.rawImage, texture.IsNull() ? object.defaultTexture : texture); });
    }
    task = taskList_.erase(task);
  }
}

void URLTextureCacheService::SetupTexture(const Ref<Picture>& rawImage, const StoredImage& texture) {
  // A null picture leaves the view untouched, even one that is hidden.
  if (texture.IsNull()) return;
  // Revealing first cancels the watch on the view, so it has no work left when the image changes.
  Reveal(rawImage);
  rawImage->SetImage(texture);
}

void URLTextureCacheService::Reveal(const Ref<Picture>& rawImage) {
  const auto view = std::ranges::find(hidden_, rawImage, &HiddenView::rawImage);
  if (view == hidden_.end()) return;
  // When the watch calls this, rawImage refers to the lambda's own capture, so nothing reads it
  // after Cancel.
  rawImage->SetColor(view->color);
  view->changes.Cancel();
  hidden_.erase(view);
}

qsizetype URLTextureCacheService::Count(DownloadTask::Stage stage) const {
  return std::ranges::count(taskList_, stage, &DownloadTask::stage);
}

// The parameters are taken by value because they are used again after the await.
Task<> TextureUtility::CoroutineApplyTextureFromURL(Ref<Picture> rawImage, QImage defaultTexture, QString url) {
  if (url.isEmpty() || !rawImage) {
    co_await NextFrame();
  } else if (URLTextureCacheService::Ensure().GetCacheTexture(url).IsNull()) {
    const auto downloaded = co_await Attempt(DownloadStoredPicture(url));
    URLTextureCacheService::Instance().RegistTexture(url, downloaded.value_or(StoredImage()));
  }
  // Read back from the cache, since RegistTexture keeps an earlier picture if another load of this
  // address came first.
  const StoredImage texture = URLTextureCacheService::Ensure().GetCacheTexture(url);
  qDebug().noquote() << "CoroutineApplyTextureFromURL:" << (texture.IsNull() ? "no picture at" : "loaded") << url;
  // The view may have gone during the await. Unlike SetupTexture, this passes on a null default as
  // well.
  if (rawImage) rawImage->SetImage(texture.IsNull() ? StoredImage(defaultTexture) : texture);
}

Task<> TextureUtility::CoroutineWaitFinish(Task<> routine, std::function<void()> action) {
  // If routine throws, the exception leaves here and action does not run.
  co_await routine;
  if (action) action();
}

Subscription RawImageUtility::RegisterOnChangeTexture(const Ref<Picture>& rawImage, std::function<void()> action) {
  // The call has to precede the subscription, which moves action away.
  if (action) action();
  return rawImage->OnImageChanged.Subscribe(rawImage, std::move(action));
}

void RawImageUtility::ClearAndRestoreAfterChangeTexture(const Ref<Picture>& rawImage) {
  URLTextureCacheService::Ensure().HideWhileWaiting(rawImage);
}

}  // namespace korvel::framework
