#include "api/assets_load_manager.h"

#include <QFileInfo>
#include <QTextStream>

#include "app/main_scene_presenter.h"
#include "app/shell.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/messages.h"
#include "framework/screens/singleton.h"
#include "framework/services/loading/loading_service.h"
#include "platform/async/waits.h"
#include "platform/text/format.h"
#include "platform/text/text_table.h"

namespace korvel::api {
namespace {

constexpr int kAssetsRetryCount = 3;
constexpr int kAssetsRetryMarginMs = 20;

struct ArchivePattern {
  // {0} is the item's id and {1} the picture's file name.
  const char* address;
  bool isAtlas;
};

const std::map<ArchiveAssetType, ArchivePattern> kArchiveAssetGroup{
    {ArchiveAssetType::Other, {"ArchiveOther{0}", true}},
    {ArchiveAssetType::Character, {"ArchiveCharacter{0}", true}},
    {ArchiveAssetType::Mecha, {"ArchiveMechanic{0}", true}},
    {ArchiveAssetType::Sd, {"ArchiveSd{0}", true}},
    {ArchiveAssetType::TitleLogo, {"TitleLogo/{1}", false}},
    {ArchiveAssetType::URLBanner, {"URL/{1}", false}},
};

// The downloads that the gauge watches.
std::vector<ContentDownload> loadAssetHandles;

ContentSystem& Content() { return ContentSystem::Instance(); }

QString SpriteName(const QString& address) { return QFileInfo(address).completeBaseName(); }

Task<> ShowGauge(Ref<LoadingService> loading) {
  const ScopeGuard cycle([loading] {
    loadAssetHandles.clear();
    loading->EndLoading();
  });
  loading->StartLoading(LoadingType::Downloading);
  const auto update = [loading] {
    double ratio = 1;
    for (const ContentDownload& download : loadAssetHandles) ratio *= download.Progress();
    loading->SetGageRatio(ratio);
    return ratio >= 1 || std::ranges::all_of(loadAssetHandles, &ContentDownload::Done);
  };
  if (!update()) co_await WaitUntil(loading, update);
}

// `operation` names the load in the log; a load without one is not logged.
ContentDownload DownloadWithGauge(const char* operation, const QString& key) {
  const qint64 size = Content().DownloadSize(key);
  if (operation) LogUtility::Log(Format("<color=red>{0} : {1} / {2}</color>", operation, key, size));
  const ContentDownload download = Content().Download(key);
  if (size > 0 && LoadingService::Find()) {
    loadAssetHandles.push_back(download);
    if (loadAssetHandles.size() == 1) ShowGauge(LoadingService::Find());
  }
  return download;
}

template <class T>
Task<T> Load(QString key, ContentDownload download) {
  co_await download.Finished();
  const std::vector<CatalogEntry> entries = Content().Locate(key);
  if (entries.empty()) throw HandledError(key + " has left the catalogue");

  T asset;
  if constexpr (std::same_as<T, QString>) {
    // The stream honours a byte-order mark.
    asset = QTextStream(co_await Content().Read(entries.front())).readAll();
    // Null is kept for a load that has failed.
    if (asset.isNull()) asset = "";
  } else if constexpr (std::same_as<T, QImage>) {
    asset = co_await Content().ReadPicture(entries.front());
  } else if constexpr (std::same_as<T, SpriteSet>) {
    std::vector<Task<QImage>> pictures;
    for (const CatalogEntry& entry : entries) pictures.push_back(Content().ReadPicture(entry));
    for (size_t i = 0; i < entries.size(); ++i)
      asset.sprites.emplace_back(SpriteName(entries[i].address), co_await pictures[i]);
  } else {
    for (const CatalogEntry& entry : entries) asset.push_back(co_await Content().Read(entry));
  }
  co_return asset;
}

// What became of one attempt: the asset, or whether the storage refused what came.
template <class T>
struct Tried {
  std::optional<T> asset;
  bool refused = false;
};

template <class T>
Task<Tried<T>> Try(Task<T> load) {
  if (co_await Succeeds(IgnoreResult(load))) co_return Tried<T>{load.Result()};
  try {
    load.Result();
  } catch (const StorageRefused&) {
    co_return Tried<T>{.refused = true};
  } catch (const std::exception&) {
  }
  co_return Tried<T>{};
}

template <class T>
Task<Tried<T>> FirstAttempt(const QString& key, const char* operation = "LoadAssets address") {
  return Try(Load<T>(key, DownloadWithGauge(operation, key)));
}

// The texts are fixed, because the text table is itself a download. Loads that fail together each open their own
// dialog; the first that is closed leads to the title, and the others go with that scene, their loads cancelled.
Task<> ShowErrorThenTitle(QString title, QString message) {
  if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
  co_await ShowError(title, message);
  Main().ChangeScene(ScreenName::Start);
}

// The table's words, or the fixed ones while the table itself could not be kept.
QString TextOr(const QString& key, const QString& fixed) { return TextTable::Get().Find(key).value_or(fixed); }

// A file that came but could be neither kept nor held is the storage's fault, and a new login would not mend it; any
// other failure is the download's.
Task<> ReportFailure(bool refused, const QString& title, const QString& message) {
  return refused ? AssetsLoadManager::TellStorageRefuses() : ShowErrorThenTitle(title, message);
}

}  // namespace

// A new login would find the storage as full as before, so the user stays where they are and is told once for each
// time that the storage begins to refuse: again only if a change of screen took the message away. Whoever asks while
// the message is up waits for that same message to be closed.
Task<> AssetsLoadManager::TellStorageRefuses() {
  static int told = 0;
  static Task<> showing = Completed();
  if (!showing.Done()) {
    co_await showing;
    co_return;
  }
  const int refusals = Storage::Refusals();
  if (refusals == told) co_return;
  const int before = std::exchange(told, refusals);
  if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
  showing =
      ShowError(TextOr("StorageRefusedTitle", "データを保存できません"),
                TextOr("StorageRefusedMessage",
                       "端末の空き容量が足りないか、\n書き込みができない状態です。\n空き容量をご確認のうえ、\nもう"
                       "一度お試しください。"));
  try {
    co_await showing;
  } catch (const Cancelled&) {
    if (told == refusals) told = before;
    throw;
  }
}

QImage SpriteSet::Find(const QString& name) const {
  const auto found = std::ranges::find(sprites, name, &std::pair<QString, QImage>::first);
  return found == sprites.end() ? QImage() : found->second;
}

Task<> AssetsLoadManager::BeginLoadAssetsAtTitle() {
  LogUtility::Log("[AssetLoadManager] BeginLoadAssetsAtTitle");
  if (co_await Content().Initialize()) {
    CheckCatalogUpdate();
  } else {
    co_await NextFrame();
  }
}

void AssetsLoadManager::CheckCatalogUpdate() { Content().UpdateCatalog(); }

template <Asset T>
Task<T> AssetsLoadManager::LoadAssets(QString address) {
  Tried<T> tried = co_await FirstAttempt<T>(address);
  for (int retry = 0; !tried.asset && retry < kAssetsRetryCount; ++retry) {
    tried = co_await Try(Load<T>(address, Content().Download(address)));
    if (!tried.asset) co_await Delay(kAssetsRetryMarginMs);
  }
  if (tried.asset) co_return *tried.asset;
  LogUtility::Log("<color=red>" + address + " FAILED!</color>");
  co_await ReportFailure(tried.refused, "ダウンロード中に\nエラーが発生しました", "再ログインしてください");
  co_return T();
}

template <Asset T>
Task<T> AssetsLoadManager::LoadAssets(QString address, T defaultAsset) {
  LogUtility::Log("LoadAssets address : " + address);
  if (const auto asset = (co_await FirstAttempt<T>(address)).asset) co_return *asset;
  LogUtility::Log("<color=red>  ┗ FAILED! use default asset...</color>");
  co_return defaultAsset;
}

template <Asset T>
Task<T> AssetsLoadManager::LoadAssetsThrowError(QString address) {
  if (const auto asset = (co_await FirstAttempt<T>(address, nullptr)).asset) co_return *asset;
  throw HandledError(address);
}

template Task<QString> AssetsLoadManager::LoadAssets(QString);
template Task<QImage> AssetsLoadManager::LoadAssets(QString);
template Task<SpriteSet> AssetsLoadManager::LoadAssets(QString);
template Task<QString> AssetsLoadManager::LoadAssets(QString, QString);
template Task<QImage> AssetsLoadManager::LoadAssets(QString, QImage);
template Task<SpriteSet> AssetsLoadManager::LoadAssets(QString, SpriteSet);
template Task<QString> AssetsLoadManager::LoadAssetsThrowError(QString);
template Task<QImage> AssetsLoadManager::LoadAssetsThrowError(QString);
template Task<SpriteSet> AssetsLoadManager::LoadAssetsThrowError(QString);

Task<std::vector<QByteArray>> AssetsLoadManager::MultiLoadAssets(QString address) {
  const auto tried = co_await FirstAttempt<std::vector<QByteArray>>(address, "MultiLoadAssets address");
  if (tried.asset) co_return *tried.asset;
  LogUtility::Log("<color=red>  ┗ FAILED!</color>");
  co_await ReportFailure(tried.refused, "エラー", "アセットバンドルのダウンロードに失敗しました。");
  co_return {};
}

Task<QImage> AssetsLoadManager::LoadArchiveSprite(ArchiveAssetType assetType, QString address, int id, bool isPreload) {
  if (!kArchiveAssetGroup.contains(assetType)) co_return {};
  const ArchivePattern pattern = kArchiveAssetGroup.at(assetType);
  const QString key = Format(pattern.address, id, QFileInfo(address).fileName());
  if (isPreload) {
    co_await Succeeds(Content().Download(key).Finished());
    co_return {};
  }
  if (!pattern.isAtlas) co_return co_await LoadAssets<QImage>(key);
  const SpriteSet atlas = co_await LoadAssets<SpriteSet>(key);
  co_return atlas.Find(SpriteName(address));
}

ContentDownload AssetsLoadManager::DownloadDependenciesAsync(const QString& key) {
  return DownloadWithGauge("DownloadDependenciesAsync", key);
}

void AssetsLoadManager::Release(const SpriteSet& sprites) {
  for (const auto& [name, picture] : sprites.sprites) Content().Release(picture);
}

bool AssetsLoadManager::ExistAssets(const QString& key, const std::type_info& types) {
  const size_t count = Content().Locate(key).size();
  if (count > 1) LogUtility::LogWarning(Format("key = {0} type = {1} is Find {2} datas.", key, TypeName(types), count));
  return count > 0;
}

}  // namespace korvel::api
