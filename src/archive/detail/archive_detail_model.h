#pragma once

#include "archive/model/archive_model.h"

namespace korvel::archive {

struct DataInfo {
  int id = 0;
  ArchiveAssetType type = ArchiveAssetType::None;
  QString name;
  QString additive;
  QString description;
  int title_id = 0;
  QString title;
  QStringList images;
  QString backImgMono;
  QString backImgColor;
};

// A site, or with an `id` a series.
struct WebSiteInfo {
  int id = 0;
  QString image;
  QString title;
  QString url;
};

// What the tables say about one entry.
struct ArchiveDetailModel {
  // None when they lack it.
  static std::optional<ArchiveDetailModel> CreateDetailData(const ArchiveModel& archive, ArchiveAssetType type, int id);

  DataInfo detail;
  // Without the entry itself.
  Thumbnails relationCharacters;
  Thumbnails relationMechas;
  Thumbnails relationOthers;
  Thumbnails relationSDs;
  // All three are empty when the entry's series is unknown.
  std::vector<WebSiteInfo> movieSites;
  std::vector<WebSiteInfo> relatedSeries;
  std::vector<WebSiteInfo> appearingSeries;
};

}  // namespace korvel::archive
