/*
 * Sorts spots into prefecture groups for the lists and keeps the pages of the region ring.
 * Grouping goes by name and ordering by id, and the limited-time variant then moves one group to
 * the front. Once the ring is built its set of pages stays fixed: turning changes the current
 * index, and a recount changes the counts of the current page.
 */
#include "checkin/collection/souvenir_groups.h"

#include "contracts/checkin.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

constexpr int kNationwideId = 48;

}  // namespace

SouvenirPrefecturalGroups GroupByPrefecture(const std::vector<Spot>& spots) {
  SouvenirPrefecturalGroups groups;
  for (const Spot& spot : spots) {
    auto group = std::ranges::find(groups, spot->prefecture_name, &SouvenirGroup::areaName);
    if (group == groups.end()) {
      // The first spot of a name gives the group its id and map address. `insert` returns the new
      // element, so the spot can be added below in either case.
      group = groups.insert(group, {spot->prefecture_id, spot->prefecture_name, spot->prefecture_my_map_url, {}});
    }
    group->souvenirItems.push_back(spot);
  }
  std::ranges::stable_sort(groups, {}, &SouvenirGroup::prefectureId);
  return groups;
}

SouvenirPrefecturalGroups GroupLimitedSpots(const std::vector<Spot>& spots) {
  SouvenirPrefecturalGroups groups = GroupByPrefecture(spots);
  const auto nationwide = std::ranges::find(groups, kNationwideId, &SouvenirGroup::prefectureId);
  // The groups that stood before it move back by one and keep their order: ids 1, 13, 48, 50
  // become 48, 1, 13, 50.
  if (nationwide != groups.end()) std::rotate(groups.begin(), nationwide, nationwide + 1);
  return groups;
}

bool SouvenirRegionGroups::IsLimited() const { return id == SouvenirAddendum::LimitedAreaID; }

RegionRing::RegionRing(const std::vector<CheckInAreas>& areas, bool existLimitedArea, int selectedAreaID) {
  const auto named = [this](const QString& name) {
    return std::ranges::find(regionalList_, name, &SouvenirRegionGroups::regionName);
  };
  for (const CheckInAreas& area : areas) {
    if (area.missions.empty() || named(area.name) != regionalList_.end()) continue;
    regionalList_.push_back({area.id, area.name, std::ssize(area.missions), area.clear_count});
  }
  if (existLimitedArea) {
    regionalList_.push_back({SouvenirAddendum::LimitedAreaID, GetText("Souvenir-MemoryLimitedSouvenir")});
  }

  auto page = std::ranges::find(regionalList_, selectedAreaID, &SouvenirRegionGroups::id);
  // An area may have given its page to an earlier one of the same name.
  const auto area = std::ranges::find(areas, selectedAreaID, &CheckInAreas::id);
  // If areas 3 and 7 share a name, only 3 has a page, and selecting 7 lands there. An id that
  // matches nothing leaves the ring on its first page.
  if (page == regionalList_.end() && area != areas.end()) page = named(area->name);
  if (page != regionalList_.end()) currentRegion_ = page - regionalList_.begin();
}

void RegionRing::Recount(const SouvenirCheckInAreaDetailResultData& detail) {
  SouvenirRegionGroups& page = regionalList_.at(currentRegion_);
  page.clearNum = detail.clear_count;
  page.spotNum = std::ranges::count_if(detail.checkIns, [](const Spot& spot) { return spot->end_date.isEmpty(); });
}

}  // namespace korvel::checkin
