/*
 * Keeps a catalogue of remote files and serves their bytes and decoded pictures, downloading what
 * has no local copy. `Open` must come before `Instance`, and a catalogue must be adopted before a
 * key finds anything. A read tries the bytes held in memory, then the cache file, then a transfer
 * shared by digest. The transfer checks what arrived, writes it to the cache and falls back to
 * memory when the storage refuses. Content files are hashed, read and written in pool jobs that
 * work on copies and leave the members alone.
 */
#include "platform/content/content_system.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "platform/async/waits.h"
#include "platform/content/crypto.h"
#include "platform/device/configuration.h"
#include "platform/device/own_files.h"
#include "platform/net/http.h"

namespace korvel::platform {
namespace {

const AddressKey kCatalogUrl("content.catalog-url", "/content/catalog.json");

constexpr auto kCatalogFile = "/catalog.json";
// The cost of a picture is its decoded size, not its file size: one of 1024 by 1024 pixels at 4
// bytes each takes 4 MiB, so 32 of them fill the cache.
constexpr qsizetype kKeptPictureBytes = 128 << 20;
// Enough for the text table, the tables of the archive and the pictures of a run, on a phone that keeps none.
constexpr qsizetype kHeldBytesAtMost = 64 << 20;
// Few enough that a large download leaves connections free for the API and for a picture that is needed now.
constexpr int kFilesAtOnce = 3;

std::shared_ptr<ContentSystem> instance;

bool IsDigest(const QString& text) {
  static const QRegularExpression digest(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
  return digest.match(text).hasMatch();
}

// The digest names the cache file and the path the remote one: neither may lead out of its folder.
void CheckPlace(const CatalogEntry& entry) {
  const QStringList steps = entry.path.split('/');
  // Whole steps are compared, so "a/../b" is refused while "a..b" passes. A backslash is refused
  // because the split does not see it as a separator.
  if (!IsDigest(entry.sha256) || steps.contains("..") || steps.contains("") || entry.path.contains('\\')) {
    throw HandledError("the catalogue's entry for " + entry.address + " is not acceptable");
  }
}

QString RemoteUrl(const CatalogEntry& entry) {
  // Encoding comes before parsing, so that "#", "?" or ":" in a file name stays part of the path.
  // Beside "/content/catalog.json", the path "img/a b#1.png" becomes "/content/img/a%20b%231.png".
  const QUrl relative(QString::fromLatin1(QUrl::toPercentEncoding(entry.path, "/")));
  return QUrl(kCatalogUrl.Get()).resolved(relative).toString(QUrl::FullyEncoded);
}

// Never through a link: one in the place of a file counts as no file, and is replaced when the file is kept anew.
QByteArray ReadFile(const QString& path) { return ReadOwnFile(path).bytes; }

struct StoreOutcome {
  // The bytes are those that the catalogue describes.
  bool sound = true;
  // Why the storage did not keep them.
  QString refusal;
};

Task<std::optional<QByteArray>> ReadChecked(QString path, QString sha256) {
  return RunInBackground([path, sha256] {
    const QByteArray bytes = ReadFile(path);
    // A mismatch gives an empty optional instead of an exception, which lets `Read` go on to a
    // download.
    return Sha256Hex(bytes) == sha256 ? std::optional(bytes) : std::nullopt;
  });
}

}  // namespace

// `fraction` is shared with the `Store` coroutine, which updates it while `Progress` reads it.
// `stored` ends with that coroutine and carries its failure.
struct ContentSystem::Transfer {
  qint64 size;
  std::shared_ptr<double> fraction;
  Task<> stored;
};

struct ContentDownload::State {
  std::vector<CatalogEntry> files;
  // One for each file that has been begun.
  std::vector<std::shared_ptr<ContentSystem::Transfer>> transfers;
};

// Weighs each file by its size. With files of 300 and 100 bytes, the first complete and the second
// half done, the result is (300 + 50) / 400 = 0.875. A file that has not begun counts in the total
// only, and a total of zero reports 1.
double ContentDownload::Progress() const {
  double total = 0;
  double arrived = 0;
  for (const CatalogEntry& file : state_->files) total += static_cast<double>(file.size);
  for (const auto& transfer : state_->transfers) arrived += static_cast<double>(transfer->size) * *transfer->fraction;
  return total > 0 ? arrived / total : 1;
}

void ContentSystem::Open(const QString& cacheFolder) { instance = std::make_shared<ContentSystem>(cacheFolder); }

ContentSystem& ContentSystem::Instance() {
  if (!instance) throw Error("the content system has not been opened");
  return *instance;
}

QString ContentSystem::CatalogUrl() { return kCatalogUrl.Get(); }

ContentSystem::ContentSystem(QString cacheFolder) : folder_(std::move(cacheFolder)), pictures_(kKeptPictureBytes) {}

Task<bool> ContentSystem::Initialize() {
  if (const auto folder = OwnFolder::Find(folder_); folder && !initialized_) {
    folder->RemoveTemporaries([](const QString& name) { return '/' + name == kCatalogFile || IsDigest(name); });
  }
  // The clean-up depends on a successful adoption: against an empty catalogue every cached file
  // would look unlisted.
  if (!initialized_ && AdoptCatalog(ReadFile(folder_ + kCatalogFile))) RemoveUnlistedFiles();
  if (!initialized_) co_await UpdateCatalog();
  co_return initialized_;
}

Task<> ContentSystem::UpdateCatalog() {
  const HttpResponse response = co_await SendHttp({kCatalogUrl.Get()});
  if (!response.Succeeded() || !AdoptCatalog(response.body)) {
    qInfo("No content catalogue: %s", response.Succeeded() ? "it is unreadable" : qUtf8Printable(response.error));
    co_return;
  }
  const QString path = folder_ + kCatalogFile;
  if (ReadFile(path) == response.body) co_return;
  try {
    WriteWhole(path, response.body);
    NoteStored(true);
  } catch (const StorageRefused& refusal) {
    // The catalogue in memory serves this run.
    NoteStored(false);
    qInfo("%s", refusal.what());
  }
}

void ContentSystem::NoteStored(bool kept) {
  refusing_ = !kept;
  Storage::Note(folder_, kept);
}

bool ContentSystem::AdoptCatalog(const QByteArray& json) {
  const QJsonValue entries = QJsonDocument::fromJson(json).object().value("entries");
  if (!entries.isArray()) return false;
  // The old entries go only after the new list has proved to be an array, so an unreadable answer
  // leaves the current catalogue in use.
  catalog_.clear();
  for (const QJsonValue value : entries.toArray()) {
    const CatalogEntry entry{value["address"].toString(), value["path"].toString(), value["size"].toInteger(),
                             value["sha256"].toString().toLower()};
    catalog_[entry.address].push_back(entry);
    for (const QJsonValue label : value["labels"].toArray()) catalog_[label.toString()].push_back(entry);
  }
  initialized_ = true;
  return true;
}

void ContentSystem::RemoveUnlistedFiles() const {
  QSet<QString> listed;
  for (const auto& entries : catalog_) {
    for (const CatalogEntry& entry : entries) listed.insert(entry.sha256);
  }
  const auto folder = OwnFolder::Find(folder_);
  if (!folder) return;
  for (const QString& name : folder->Names()) {
    const EntryKind kind = folder->Kind(name);
    // Only names in digest form are candidates, which spares the catalogue file.
    if (IsDigest(name) && !listed.contains(name) && (kind == EntryKind::File || kind == EntryKind::Link)) {
      folder->Remove(name);
    }
  }
}

QString ContentSystem::CacheFile(const CatalogEntry& entry) const { return folder_ + '/' + entry.sha256; }

std::vector<CatalogEntry> ContentSystem::Uncached(const QString& key) const {
  auto entries = Locate(key);
  std::erase_if(entries, [this](const auto& entry) {
    // The digest is tested first because it becomes a file name. An entry with a malformed one
    // stays in the list, and `CheckPlace` then rejects it when the download reaches it.
    return IsDigest(entry.sha256) && (IsHeld(entry) || IsOwnFile(CacheFile(entry)));
  });
  return entries;
}

bool ContentSystem::Hold(const QString& sha256, const QByteArray& bytes) {
  // A digest already held is not added again, so `heldBytes_` counts its bytes once.
  if (held_.contains(sha256)) return true;
  // The bound is inclusive: with 60 MiB held, 4 MiB more fits and 5 MiB does not.
  if (heldBytes_ + bytes.size() > kHeldBytesAtMost) return false;
  held_.insert(sha256, bytes);
  heldBytes_ += bytes.size();
  return true;
}

Task<std::optional<QByteArray>> ContentSystem::ReadSound(const CatalogEntry& entry) const {
  if (const auto held = held_.constFind(entry.sha256); held != held_.cend()) return Completed(std::optional(*held));
  return ReadChecked(CacheFile(entry), entry.sha256);
}

qint64 ContentSystem::DownloadSize(const QString& key) const {
  qint64 size = 0;
  // The catalogue's sizes are outside input. Clamping each keeps a negative one from lowering the
  // sum and a huge one from overflowing it.
  for (const CatalogEntry& entry : Uncached(key)) size += std::clamp<qint64>(entry.size, 0, INT_MAX);
  return size;
}

ContentDownload ContentSystem::Download(const QString& key) {
  const auto state = std::make_shared<ContentDownload::State>(Uncached(key));
  return {state, DownloadAll(key, state)};
}

Task<> ContentSystem::DownloadAll(QString key, std::shared_ptr<ContentDownload::State> state) {
  // Thrown inside the coroutine, this reaches the caller through `Finished`, not from `Download`.
  // A known key with everything cached passes, and its lanes have nothing to do.
  if (!catalog_.contains(key)) throw HandledError("the catalogue has no " + key);
  std::vector<Task<>> lanes;
  for (int lane = 0; lane < kFilesAtOnce; ++lane) lanes.push_back(DownloadInTurn(state));
  co_await WhenAll(lanes);
}

Task<> ContentSystem::DownloadInTurn(std::shared_ptr<ContentDownload::State> state) {
  // The lanes share one cursor, the number of transfers begun. No await stands between reading it
  // and the `push_back`, so each lane takes a different file: of five, the lanes start 0, 1 and 2,
  // and the first to finish takes 3.
  while (state->transfers.size() < state->files.size()) {
    const auto transfer = Fetch(state->files[state->transfers.size()]);
    state->transfers.push_back(transfer);
    co_await transfer->stored;
  }
}

// Everyone who wants a file while it is under way shares the one transfer.
std::shared_ptr<ContentSystem::Transfer> ContentSystem::Fetch(const CatalogEntry& entry) {
  CheckPlace(entry);
  if (!transfers_.contains(entry.sha256)) {
    const auto fraction = std::make_shared<double>(0);
    transfers_.insert(entry.sha256, std::make_shared<Transfer>(entry.size, fraction, Store(entry, fraction)));
  }
  return transfers_.value(entry.sha256);
}

Task<> ContentSystem::Store(CatalogEntry entry, std::shared_ptr<double> fraction) {
  // Runs on failure too, so that a later `Fetch` can start again instead of receiving the failed
  // transfer.
  const ScopeGuard underWay([this, &entry] { transfers_.remove(entry.sha256); });
  const HttpResponse response = co_await SendHttp({.url = RemoteUrl(entry),
                                                   .onProgress = [fraction](double share) { *fraction = share; },
                                                   .answer = HttpAnswer::ContentFile});
  if (!response.Succeeded()) throw HandledError("cannot download " + entry.address + ": " + response.error);

  const StoreOutcome outcome = co_await RunInBackground(
      [bytes = response.body, sha256 = entry.sha256, path = CacheFile(entry)]() -> StoreOutcome {
        if (Sha256Hex(bytes) != sha256) return {.sound = false};
        try {
          WriteWhole(path, bytes);
          return {};
        } catch (const StorageRefused& refusal) {
          // The refusal is returned as data because the fallback to `held_` must happen outside
          // the worker.
          return {.refusal = refusal.what()};
        }
      });
  // Bytes that fail the check were never offered to the storage, so they say nothing about whether
  // it refuses.
  if (outcome.sound) NoteStored(outcome.refusal.isEmpty());
  if (!outcome.refusal.isEmpty()) {
    if (!Hold(entry.sha256, response.body)) throw StorageRefused(outcome.refusal);
    qInfo("%s; it is held in memory for this run", qUtf8Printable(outcome.refusal));
  }
  if (!outcome.sound) {
    // Most often the file has been replaced on the server; the next attempt then knows its new digest.
    co_await UpdateCatalog();
    throw HandledError(entry.address + " does not match the catalogue");
  }
  *fraction = 1;
}

Task<QByteArray> ContentSystem::Read(CatalogEntry entry) {
  CheckPlace(entry);
  auto bytes = co_await ReadSound(entry);
  if (!bytes) {
    co_await Fetch(entry)->stored;
    // Reads again through the same path, since the transfer may have left the bytes either in the
    // cache file or in `held_`.
    bytes = co_await ReadSound(entry);
  }
  if (!bytes) throw HandledError("cannot read " + entry.address + " from the cache");
  co_return *bytes;
}

Task<QImage> ContentSystem::ReadPicture(CatalogEntry entry) {
  if (const QImage* kept = pictures_.object(entry.sha256)) {
    // The copy must precede the await: while this coroutine is suspended, an insertion or
    // `Release` may delete the cached object and leave `kept` dangling. Copying a `QImage` only
    // shares its pixels.
    const QImage picture = *kept;
    co_await NextFrame();
    co_return picture;
  }
  const QImage picture = co_await DecodePicture(co_await Read(entry));
  // The cache owns the new object and deletes it at once if it costs more than the whole limit,
  // hence the local `picture` is returned.
  pictures_.insert(entry.sha256, new QImage(picture), picture.sizeInBytes());
  co_return picture;
}

void ContentSystem::Release(const QImage& picture) {
  for (const QString& sha256 : pictures_.keys()) {
    // Copies of a `QImage` share a cache key until one is modified, so the caller's copy
    // identifies the entry. `keys()` is a separate list, which makes removal inside the loop
    // possible.
    if (pictures_.object(sha256)->cacheKey() == picture.cacheKey()) pictures_.remove(sha256);
  }
}

}  // namespace korvel::platform
