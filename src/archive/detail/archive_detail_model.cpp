/*
 * Gathers from the archive's tables what the detail dialog shows of one entry. CreateDetailData
 * gives up when the entry itself is missing. Its series and its relations are then looked up
 * independently, and either may be absent, which leaves the matching lists empty.
 */
#include "archive/detail/archive_detail_model.h"

namespace korvel::archive {
namespace {

std::vector<WebSiteInfo> GetWebSiteData(const ArchiveModel& archive, const Ids& ids) {
  std::vector<WebSiteInfo> infos;
  for (const int id : ids) {
    // Ids without a record are passed over, so the result may be shorter than `ids`. The 0 marks a
    // site, which is opened by its url.
    if (const auto* site = archive.GetSiteData(id)) infos.emplace_back(0, site->image, CellText(site->name), site->url);
  }
  return infos;
}

std::vector<WebSiteInfo> GetSeriesData(const ArchiveModel& archive, const Ids& ids) {
  std::vector<WebSiteInfo> infos;
  for (const int id : ids) {
    // The url stays empty, as a series is opened by its id.
    if (const auto* series = archive.GetSeriesData(id)) infos.emplace_back(id, series->image, CellText(series->name));
  }
  return infos;
}

}  // namespace

std::optional<ArchiveDetailModel> ArchiveDetailModel::CreateDetailData(const ArchiveModel& archive,
                                                                       ArchiveAssetType type, int id) {
  const DetailMasterData* entry = archive.GetDetailData(type, id);
  if (!entry) return std::nullopt;
  ArchiveDetailModel model{.detail = {.id = id,
                                      .type = type,
                                      .name = CellText(entry->name),
                                      .additive = CellText(entry->additive),
                                      .description = CellText(entry->description),
                                      .title_id = entry->series_id,
                                      .images = entry->detail_images,
                                      .backImgMono = entry->pickup_bg_image,
                                      .backImgColor = entry->bg_image_color}};

  if (const SeriesMasterData* series = archive.GetSeriesData(entry->series_id)) {
    model.detail.title = CellText(series->name);
    model.movieSites = GetWebSiteData(archive, series->movie_url_ids);
    model.relatedSeries = GetSeriesData(archive, series->related_series_ids);
    // Only the entry's own series, yet as a list: the presenter takes an empty one to mean that
    // there is no series to open.
    model.appearingSeries = GetSeriesData(archive, {entry->series_id});
  }
  if (const RelationMasterData* relation = archive.GetRelationData(type, id)) {
    const auto related = [&](ArchiveAssetType kind, Ids ids) {
      // An id counts only within its kind: for Mecha 5, Character 5 must stay in the list. `ids`
      // is a copy, so the table is not changed.
      if (kind == type) std::erase(ids, id);
      return archive.GetRecommendInfos(kind, ids);
    };
    model.relationCharacters = related(ArchiveAssetType::Character, relation->relation_character_ids);
    model.relationMechas = related(ArchiveAssetType::Mecha, relation->relation_mecha_ids);
    model.relationOthers = related(ArchiveAssetType::Other, relation->relation_other_ids);
    model.relationSDs = related(ArchiveAssetType::Sd, relation->relation_sd_ids);
  }
  return model;
}

}  // namespace korvel::archive
