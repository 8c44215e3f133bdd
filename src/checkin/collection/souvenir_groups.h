#pragma once

#include "checkin/spot/spot_actions.h"

// How the lists of spots are arranged.
namespace korvel::checkin {

// The spots of one prefecture.
struct SouvenirGroup {
  int prefectureId = 0;
  QString areaName;
  QString prefectureMyMapURL;
  std::vector<Spot> souvenirItems;
};
using SouvenirPrefecturalGroups = std::vector<SouvenirGroup>;

// One group per prefecture name, by ascending id. Spots keep their order.
SouvenirPrefecturalGroups GroupByPrefecture(const std::vector<Spot>& spots);
// The same with the nationwide group first.
SouvenirPrefecturalGroups GroupLimitedSpots(const std::vector<Spot>& spots);

// One page of the ring.
struct SouvenirRegionGroups {
  bool IsLimited() const;

  int id = 0;
  QString regionName;
  qint64 spotNum = 0;
  qint64 clearNum = 0;
};

// The regions that have spots, each name once, and then the limited-time page. It has no ends.
class RegionRing {
 public:
  RegionRing() = default;
  RegionRing(const std::vector<CheckInAreas>& areas, bool existLimitedArea, int selectedAreaID);

  const std::vector<SouvenirRegionGroups>& Pages() const { return regionalList_; }
  // These need a page. `steps` is -1, 0 or 1.
  const SouvenirRegionGroups& Page(int steps = 0) const { return regionalList_.at(IndexAt(steps)); }
  void Turn(int steps) { currentRegion_ = IndexAt(steps); }
  // Takes the current page's counts from its spots, of which those that will end do not count.
  void Recount(const SouvenirCheckInAreaDetailResultData& detail);

 private:
  size_t IndexAt(int steps) const { return (currentRegion_ + regionalList_.size() + steps) % regionalList_.size(); }

  std::vector<SouvenirRegionGroups> regionalList_;
  size_t currentRegion_ = 0;
};

}  // namespace korvel::checkin
