/*
 * Loads the archive's tables into one shared model and answers queries on them. Initialized starts
 * or joins a load; Load fetches all texts, then parses them into the tables, and only then marks
 * the model as loaded. The queries look up a table by entry type through OfKind and build small
 * thumbnail or pickup records from its rows.
 */
#include "archive/model/archive_model.h"

#include <QRandomGenerator>

#include "app/main_scene_presenter.h"
#include "framework/dialogs/messages.h"
#include "framework/services/loading/loading_service.h"
#include "framework/services/string_utility.h"
#include "platform/content/content_system.h"
#include "platform/text/text_table.h"

namespace korvel::archive {
namespace {

using enum ArchiveAssetType;
using Entry = MasterTable<DetailMasterData>::value_type;

constexpr size_t kUpdateCount = 10;
// One round offers three mecha, three character, one other and one SD slot; two rounds make 16
// places at most.
constexpr std::array kPickupSlots{Mecha, Character, Mecha, Other, Character, Mecha, Character, Sd};
constexpr int kPickupRounds = 2;

template <class Record>
void ParseInto(MasterTable<Record>& table, const QString& text) {
  table = ParseMasterTable<Record>(text);
}

// Gives each table a plain function of the same signature, so that kMasters can hold them all in
// one constant array.
template <auto table>
void Fill(ArchiveModel& model, const QString& text) {
  ParseInto(model.*table, text);
}

struct Master {
  const char* address;
  void (*fill)(ArchiveModel&, const QString&);
};

// Load pairs texts with these rows by position, so a new table needs just one more row here.
constexpr Master kMasters[] = {{"OtherMaster", Fill<&ArchiveModel::others>},
                               {"CharacterMaster", Fill<&ArchiveModel::characters>},
                               {"MechaMaster", Fill<&ArchiveModel::mechas>},
                               {"SdMaster", Fill<&ArchiveModel::sds>},
                               {"SeriesMaster", Fill<&ArchiveModel::series>},
                               {"PickupMaster", Fill<&ArchiveModel::pickups>},
                               {"UrlMaster", Fill<&ArchiveModel::urls>},
                               {"TagMaster", Fill<&ArchiveModel::tags>},
                               {"RelationCharacterMaster", Fill<&ArchiveModel::relationCharas>},
                               {"RelationMechaMaster", Fill<&ArchiveModel::relationMechas>},
                               {"RelationOtherMaster", Fill<&ArchiveModel::relationOthers>},
                               {"RelationSDMaster", Fill<&ArchiveModel::relationSDs>}};

// Runs when parsing throws. The forced loading display is ended before the error is shown.
void ReportBrokenTable() {
  if (LoadingService* loading = LoadingService::Find()) loading->EndForceLoading();
  ShowError({}, GetText("ArchiveLoadError"));
}

// The type's number is the index: 1 picks `character` and 4 picks `sd`, so the arguments must keep
// the order of the enum. 0 and numbers out of range give a shared empty object. The result refers
// to an argument, which has to outlive it.
template <class T>
const T& OfKind(ArchiveAssetType type, const T& character, const T& mecha, const T& other, const T& sd) {
  static const T none;
  const std::array all{&none, &character, &mecha, &other, &sd};
  const auto index = static_cast<size_t>(type);
  return index < all.size() ? *all[index] : none;
}

// Without a pickup image the first detail image is used; value(0) gives an empty string if there
// is none.
QString ImageOf(const DetailMasterData& entry) {
  return entry.pickup_image.isEmpty() ? entry.detail_images.value(0) : entry.pickup_image;
}

ThumbnailInfo ThumbnailOf(ArchiveAssetType type, int id, const DetailMasterData& entry) {
  return {id, type, entry.name, ImageOf(entry)};
}

PickupData PickupOf(ArchiveAssetType type, int id, const DetailMasterData& entry, const SeriesMasterData* series) {
  return {type, id, entry.name, series ? series->name : QString(), ImageOf(entry), entry.pickup_bg_image};
}

}  // namespace

// Made on the first call and kept by the main scene's data, so every caller shares one model while
// that data holds it.
ArchiveModel& Archive() {
  std::shared_ptr<ArchiveModel>& model = Main().archiveData;
  if (!model) model = std::make_shared<ArchiveModel>();
  return *model;
}

Task<> ArchiveDatainitializedAsync() { return Archive().Initialized(); }

Ids PickedIds(const ArchiveAddendum& addendum, ArchiveAssetType type) {
  const PickupIds& ids = addendum.result.archive;
  return OfKind(type, ids.chara, ids.ms, ids.other, ids.sd);
}

QString CellText(const QString& cell) { return TextTable::Get().Find(cell).value_or(cell); }

// A task that is done without `isLoaded_` has failed, and only then is a retry started. The retry
// replaces the stored task, so later callers join it instead of starting their own.
Task<> ArchiveModel::Initialized() {
  if (!loading_) {
    loading_ = Load();
  } else if (loading_->Done() && !isLoaded_) {
    loading_ = Retry();
  }
  return *loading_;
}

// A mended table comes with a newer catalogue.
Task<> ArchiveModel::Retry() {
  co_await ContentSystem::Instance().UpdateCatalog();
  co_await Load();
}

Task<> ArchiveModel::Load() {
  std::vector<Task<QString>> downloads;
  // Every download is requested before the first is awaited. The texts are still collected in the
  // order of kMasters, whichever arrives first.
  for (const Master& master : kMasters) downloads.push_back(AssetsLoadManager::LoadAssets<QString>(master.address));
  QStringList texts;
  for (const Task<QString>& download : downloads) texts.append(co_await download);
  // The loader has shown its own dialog.
  if (std::ranges::any_of(texts, &QString::isNull)) throw HandledError("an archive table did not arrive");

  // If a parser throws, the guard reports it and `isLoaded_` stays false. Tables filled before
  // that keep their new rows.
  ScopeGuard onFailure(ReportBrokenTable);
  for (const Master& master : kMasters) master.fill(*this, texts.takeFirst());
  onFailure.Dismiss();
  isLoaded_ = true;
}

const MasterTable<DetailMasterData>& ArchiveModel::GetDetailDictionary(ArchiveAssetType type) const {
  return OfKind(type, characters, mechas, others, sds);
}

const MasterTable<RelationMasterData>& ArchiveModel::GetRelationDictionary(ArchiveAssetType type) const {
  return OfKind(type, relationCharas, relationMechas, relationOthers, relationSDs);
}

const DetailMasterData* ArchiveModel::GetDetailData(ArchiveAssetType type, int id) const {
  return GetDetailDictionary(type).Find(id);
}

const RelationMasterData* ArchiveModel::GetRelationData(ArchiveAssetType type, int id) const {
  // The table's key is not the entry's id, so the rows are searched for `data_id`; the first match
  // wins.
  for (const auto& [key, relation] : GetRelationDictionary(type)) {
    if (relation.data_id == id) return &relation;
  }
  return nullptr;
}

std::optional<PickupData> ArchiveModel::GetPickData(ArchiveAssetType type) const {
  const auto& table = GetDetailDictionary(type);
  if (table.empty()) return std::nullopt;
  // bounded(n) yields 0 to n - 1 and needs a positive n, hence the check for an empty table above.
  const auto& [id, entry] = table.begin()[QRandomGenerator::global()->bounded(static_cast<int>(table.size()))];
  const SeriesMasterData* itsSeries = GetSeriesData(entry.series_id);
  // An entry whose series is unknown borrows the first series of the table; with no series at all
  // its title stays empty.
  if (!itsSeries && !series.empty()) itsSeries = &series.begin()->second;
  return PickupOf(type, id, entry, itsSeries);
}

Thumbnails ArchiveModel::GetUpdateInfos(ArchiveAssetType type) const {
  // Pointers are sorted so that no record is copied. The sort is stable, so entries with equal
  // times keep the order of the table.
  std::vector<const Entry*> entries;
  for (const Entry& entry : GetDetailDictionary(type)) entries.push_back(&entry);
  std::ranges::stable_sort(entries, std::greater(), [](const Entry* entry) { return entry->second.update_at; });
  entries.resize(std::min(entries.size(), kUpdateCount));
  Thumbnails infos;
  for (const Entry* entry : entries) infos.push_back(ThumbnailOf(type, entry->first, entry->second));
  return infos;
}

Thumbnails ArchiveModel::GetRecommendInfos(ArchiveAssetType type, const Ids& ids) const {
  Thumbnails infos;
  for (const int id : ids) {
    // Unknown ids are left out, so the result can be shorter than `ids`.
    if (const auto* entry = GetDetailData(type, id)) infos.push_back(ThumbnailOf(type, id, *entry));
  }
  return infos;
}

std::vector<PickupData> ArchiveModel::GetPickupMasterData(const ArchiveAddendum& addendum) const {
  std::map<ArchiveAssetType, std::deque<int>> queues;
  for (const ArchiveAssetType type : {Character, Mecha, Other, Sd}) {
    for (const int id : PickedIds(addendum, type)) {
      // Ids without an entry are dropped before dealing, so they use up no slot, and the lookup by
      // reference below cannot meet a null.
      if (GetDetailData(type, id)) queues[type].push_back(id);
    }
  }
  std::vector<PickupData> picked;
  for (int round = 0; round < kPickupRounds; ++round) {
    for (const ArchiveAssetType type : kPickupSlots) {
      // An empty queue gives up its slot and the later picks move up. With four mechas and nothing
      // else, round one takes three and round two the fourth.
      if (queues[type].empty()) continue;
      const int id = queues[type].front();
      queues[type].pop_front();
      const DetailMasterData& entry = *GetDetailData(type, id);
      // The id has already left its queue, so an entry without a series loses its slot rather than
      // passing it on.
      if (const auto* itsSeries = GetSeriesData(entry.series_id))
        picked.push_back(PickupOf(type, id, entry, itsSeries));
    }
  }
  return picked;
}

Thumbnails ArchiveModel::GetSearchInfos(const QString& word, ArchiveAssetType type) const {
  if (word.isEmpty()) return {};
  const auto holdsWord = [&word](const QString& text) { return StringUtility::IsContainText(text, word); };
  // The tags are searched once for the word; after that the entries only compare ids.
  std::set<int> tagHits;
  for (const auto& [id, tag] : tags) {
    if (holdsWord(tag.tag)) tagHits.insert(id);
  }
  const auto isTagHit = [&tagHits](int id) { return tagHits.contains(id); };

  Thumbnails byName, byReading, byDescription, byTag;
  for (const auto& [id, entry] : GetDetailDictionary(type)) {
    // The first match decides the group, so an entry whose name and tag both hold the word is
    // listed once, under its name.
    Thumbnails* group = holdsWord(entry.name)                          ? &byName
                        : holdsWord(entry.yomigana)                    ? &byReading
                        : holdsWord(entry.description)                 ? &byDescription
                        : std::ranges::any_of(entry.tag_ids, isTagHit) ? &byTag
                                                                       : nullptr;
    if (group) group->push_back(ThumbnailOf(type, id, entry));
  }
  for (Thumbnails* group : {&byReading, &byDescription, &byTag}) std::ranges::move(*group, std::back_inserter(byName));
  return byName;
}

Thumbnails ArchiveModel::GetSeriesThumbnailInfos(ArchiveAssetType type, int seriesId) const {
  Thumbnails infos;
  for (const auto& [id, entry] : GetDetailDictionary(type)) {
    if (entry.series_id == seriesId) infos.push_back(ThumbnailOf(type, id, entry));
  }
  return infos;
}

// Sorts a copy, so `series` keeps the order of its file. Descending is the exact reverse: if A and
// B share a date, ascending gives A, B and descending gives B, A.
MasterTable<SeriesMasterData> ArchiveModel::GetSeriesByRelease(bool isDesc) const {
  std::vector rows(series.begin(), series.end());
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.second.release_at; });
  if (isDesc) std::ranges::reverse(rows);
  MasterTable<SeriesMasterData> sorted;
  for (auto& [id, record] : rows) sorted.Add(id, std::move(record));
  return sorted;
}

}  // namespace korvel::archive
