#pragma once

#include <optional>

#include "api/records/users.h"
#include "framework/base.h"

namespace korvel::mypage {

struct MyPageBadgeModel {
  // The entry that stands for wearing no badge.
  static constexpr int REMOVE_BADGE_ID = -1;

  bool IsRemoveBadge() const { return BadgeId == REMOVE_BADGE_ID; }
  bool CanReplace(int equippedId) const { return BadgeId != equippedId && (IsRemoveBadge() || BadgeAchieved); }

  int BadgeId = REMOVE_BADGE_ID;
  QString BadgeName;
  QString BadgeUrl;
  DateTime CreatedDate;
  bool BadgeAchieved = false;
  // The mission that awards it, and that mission's group.
  int MissionId = 0;
  QString MissionName;
  QString MissionDescription;
  int GroupId = 0;
  QString GroupName;
};

struct MyPageBadgeListModel {
  // Every badge there is, after the remove entry when the collection is the user's own.
  void SetModelData(const UsersGetBadgesResultData& result, bool isOthers);
  // Null when there is none.
  const MyPageBadgeModel* GetDataById(int id) const;

  std::vector<MyPageBadgeModel> Badges;
  int EquippedBadge = MyPageBadgeModel::REMOVE_BADGE_ID;
  std::optional<MyPageBadgeModel> SelectedBadge;
};

}  // namespace korvel::mypage
