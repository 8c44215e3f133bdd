#pragma once

#include "archive/model/archive_tables.h"
#include "contracts/archive.h"

namespace korvel::archive {

struct ThumbnailInfo {
  int id = 0;
  ArchiveAssetType type = ArchiveAssetType::None;
  QString name;
  QString image;
};
using Thumbnails = std::vector<ThumbnailInfo>;

struct PickupData {
  ArchiveAssetType type = ArchiveAssetType::None;
  int data_id = 0;
  QString name;
  QString titleName;
  QString pickupImage;
  QString pickupBgImage;
};

// The whole archive, in memory. Queries walk a table in the order of its file, and find nothing for a type that is no
// kind of entry.
class ArchiveModel : public Pinned {
 public:
  // Loads the tables, or joins the load that is under way. After a failure, which the user is told, it loads again.
  Task<> Initialized();
  bool IsLoadMaster() const { return isLoaded_; }

  // One entry at random.
  std::optional<PickupData> GetPickData(ArchiveAssetType type) const;
  // The ten that were updated last.
  Thumbnails GetUpdateInfos(ArchiveAssetType type) const;
  // The entries with these ids, in this order.
  Thumbnails GetRecommendInfos(ArchiveAssetType type, const Ids& ids) const;
  // The server's picks, dealt into the slots of the top page.
  std::vector<PickupData> GetPickupMasterData(const ArchiveAddendum& addendum) const;
  // Hits in the name, then in the reading, the description and the tags.
  Thumbnails GetSearchInfos(const QString& word, ArchiveAssetType type) const;
  Thumbnails GetSeriesThumbnailInfos(ArchiveAssetType type, int seriesId) const;
  MasterTable<SeriesMasterData> GetSeriesByRelease(bool isDesc = false) const;

  // Null when there is none.
  const SeriesMasterData* GetSeriesData(int id) const { return series.Find(id); }
  const DetailMasterData* GetDetailData(ArchiveAssetType type, int id) const;
  const RelationMasterData* GetRelationData(ArchiveAssetType type, int id) const;
  const UrlMasterData* GetSiteData(int id) const { return urls.Find(id); }

  const MasterTable<DetailMasterData>& GetDetailDictionary(ArchiveAssetType type) const;
  const MasterTable<RelationMasterData>& GetRelationDictionary(ArchiveAssetType type) const;

  MasterTable<DetailMasterData> characters, mechas, others, sds;
  MasterTable<RelationMasterData> relationCharas, relationMechas, relationOthers, relationSDs;
  MasterTable<SeriesMasterData> series;
  MasterTable<PickupMasterData> pickups;
  MasterTable<UrlMasterData> urls;
  MasterTable<TagMasterData> tags;

 private:
  Task<> Load();
  Task<> Retry();

  std::optional<Task<>> loading_;
  bool isLoaded_ = false;
};

// The run's model, which is empty until `ArchiveDatainitializedAsync` has finished.
ArchiveModel& Archive();

// The server's picks of one kind.
Ids PickedIds(const ArchiveAddendum& addendum, ArchiveAssetType type);

// A cell holds either a key of the text table or the text itself.
QString CellText(const QString& cell);

}  // namespace korvel::archive
