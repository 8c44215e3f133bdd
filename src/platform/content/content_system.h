#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QUrl>
#include <vector>

#include "platform/async/task.h"
#include "platform/device/kept_file.h"

namespace korvel::platform {

struct CatalogEntry {
  QString address;
  // Relative to the catalogue, and never outside its folder.
  QString path;
  qint64 size = 0;
  QString sha256;
};

// A running download of everything that an address or a label finds.
class ContentDownload {
 public:
  // Throws a `HandledError` when the key finds nothing, or a file does not arrive as the catalogue describes it.
  Task<> Finished() const { return finished_; }
  bool Done() const { return finished_.Done(); }
  // The share of the bytes that has arrived, from 0 to 1.
  double Progress() const;

 private:
  friend class ContentSystem;
  struct State;
  ContentDownload(std::shared_ptr<State> state, Task<> finished) : state_(std::move(state)), finished_(finished) {}

  std::shared_ptr<State> state_;
  Task<> finished_;
};

// Data (tables and pictures) from the remote catalogue at `content.catalog-url`, cached on disk. Every file is checked
// against the catalogue's SHA-256, when it arrives and whenever it is read. A key is an address or a label. A file that
// arrives whole but that the storage does not keep is held in memory for the run, up to a bound, so that a full phone
// still has its texts and pictures; the storage's refusal is noted all the same.
class ContentSystem : public Pinned {
 public:
  // Makes the instance; the application does this once, before the first load.
  static void Open(const QString& cacheFolder);
  static ContentSystem& Instance();
  static QString CatalogUrl();
  explicit ContentSystem(QString cacheFolder);

  // Takes the cached catalogue or, without one, the remote one. False when there is neither.
  Task<bool> Initialize();
  // Replaces the catalogue by the remote one. A failure is logged and changes nothing.
  Task<> UpdateCatalog();

  // In the catalogue's order.
  std::vector<CatalogEntry> Locate(const QString& key) const { return catalog_.value(key); }
  // The bytes that are not in the cache yet.
  qint64 DownloadSize(const QString& key) const;
  ContentDownload Download(const QString& key);

  // Both download the file when neither the cache nor memory has a sound copy, and throw a `HandledError` when that
  // fails, a `StorageRefused` when the file came but could neither be kept nor held.
  Task<QByteArray> Read(CatalogEntry entry);
  Task<QImage> ReadPicture(CatalogEntry entry);
  // Forgets a decoded picture, which is otherwise kept while there is room.
  void Release(const QImage& picture);

  // Whether the last file to be kept was refused; `Storage` counts the times that the storage began to refuse.
  bool IsStorageRefusing() const { return refusing_; }

 private:
  friend class ContentDownload;
  struct Transfer;

  bool AdoptCatalog(const QByteArray& json);
  void RemoveUnlistedFiles() const;
  QString CacheFile(const CatalogEntry& entry) const;
  std::vector<CatalogEntry> Uncached(const QString& key) const;
  bool IsHeld(const CatalogEntry& entry) const { return held_.contains(entry.sha256); }
  // False when the bound leaves no room for it.
  bool Hold(const QString& sha256, const QByteArray& bytes);
  Task<std::optional<QByteArray>> ReadSound(const CatalogEntry& entry) const;
  Task<> DownloadAll(QString key, std::shared_ptr<ContentDownload::State> state);
  Task<> DownloadInTurn(std::shared_ptr<ContentDownload::State> state);
  std::shared_ptr<Transfer> Fetch(const CatalogEntry& entry);
  Task<> Store(CatalogEntry entry, std::shared_ptr<double> fraction);
  void NoteStored(bool kept);

  QString folder_;
  bool initialized_ = false;
  bool refusing_ = false;
  QHash<QString, std::vector<CatalogEntry>> catalog_;
  // Both by SHA-256.
  QHash<QString, std::shared_ptr<Transfer>> transfers_;
  QCache<QString, QImage> pictures_;
  // The files that came but were not kept, by SHA-256, checked when they arrived.
  QHash<QString, QByteArray> held_;
  qsizetype heldBytes_ = 0;
};

}  // namespace korvel::platform
