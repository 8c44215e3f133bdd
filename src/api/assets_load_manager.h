#pragma once

#include <QImage>
#include <typeinfo>
#include <vector>

#include "framework/base.h"
#include "platform/content/content_system.h"

namespace korvel::api {

enum class ArchiveAssetType { None, Character, Mecha, Other, Sd, TitleLogo, URLBanner };

// An atlas or an array of sprites: the pictures that carry one label in the catalogue, each named by the file name of
// its address without the extension ("ArticleTags/Article Tags_3.png" is "Article Tags_3").
struct SpriteSet {
  // Null when there is none.
  QImage Find(const QString& name) const;

  std::vector<std::pair<QString, QImage>> sprites;
};

template <class T>
concept Asset = std::same_as<T, QString> || std::same_as<T, QImage> || std::same_as<T, SpriteSet>;

// The one road to downloadable tables and pictures: `co_await AssetsLoadManager::LoadAssets<QString>("SeriesMaster")`.
// The download gauge shows while a load has something to download. Templates are code, so they are part of the app and
// come from `LoadTemplate`.
class AssetsLoadManager {
 public:
  static Task<> BeginLoadAssetsAtTitle();
  static void CheckCatalogUpdate();

  // After four failed attempts it shows the error dialog that leads to the title, and then gives an empty `T`.
  template <Asset T>
  static Task<T> LoadAssets(QString address);
  // One attempt, and no dialog.
  template <Asset T>
  static Task<T> LoadAssets(QString address, T defaultAsset);
  // One attempt; throws a `HandledError` whose text is the address.
  template <Asset T>
  static Task<T> LoadAssetsThrowError(QString address);
  // The files that an address or a label finds; none, after the error dialog, when that fails.
  static Task<std::vector<QByteArray>> MultiLoadAssets(QString address);
  // Null when the archive has no such picture, and always with `isPreload`, which only fills the cache.
  static Task<QImage> LoadArchiveSprite(ArchiveAssetType assetType, QString address, int id, bool isPreload = false);
  // With the gauge; `ContentSystem::Download` works without it.
  static ContentDownload DownloadDependenciesAsync(const QString& key);

  // Tells the user that the storage is full or cannot be written, once for each time that it begins to refuse, and ends
  // when they have closed that message (at once when they have already).
  static Task<> TellStorageRefuses();

  static void Release(const SpriteSet& sprites);
  // Whether the catalogue lists `key`. It keeps no kinds, so an address that it lists exists for every kind of asset;
  // `types` names the kind in the warning about a key that finds more than one file.
  static bool ExistAssets(const QString& key, const std::type_info& types);
  template <Asset T>
  static bool ExistAssets2(const QString& key) {
    return ExistAssets(key, typeid(T));
  }
};

}  // namespace korvel::api
