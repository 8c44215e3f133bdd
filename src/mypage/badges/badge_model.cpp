/*
 * Joins the server's separate lists of badges, owned badges, missions and mission groups into one
 * flat record per badge.
 */
#include "mypage/badges/badge_model.h"

#include "mypage/find_by.h"

namespace korvel::mypage {
namespace {

MyPageBadgeModel MakeBadge(const M_Badge& master, const UsersGetBadgesResultData& result) {
  MyPageBadgeModel badge{.BadgeId = master.id, .BadgeName = master.name, .BadgeUrl = master.url};
  if (const auto* owned = FindBy(result.user_badges, &T_Badge::master_badge_id, master.id)) {
    const auto created = DateTime::ParseExact(owned->created, DateTime::kFullPattern);
    badge.CreatedDate = created.value_or(DateTime());
    // An owned badge counts as achieved only if its date can be parsed; otherwise it keeps a
    // default date and is shown as not achieved.
    badge.BadgeAchieved = created.has_value();
  }
  const auto* mission = FindBy(result.missions, &BadgeMission::master_badge_id, master.id);
  // Without a mission there is no group to look up either, so those fields keep their defaults.
  if (!mission) return badge;
  badge.MissionId = mission->id;
  badge.MissionName = mission->name;
  badge.MissionDescription = mission->description;
  if (const auto* group = FindBy(result.groups, &MissionGroup::id, mission->master_site_group_id)) {
    badge.GroupId = group->id;
    badge.GroupName = group->name;
  }
  return badge;
}

}  // namespace

void MyPageBadgeListModel::SetModelData(const UsersGetBadgesResultData& result, bool isOthers) {
  Badges.clear();
  // A default record has the remove id, which makes it the remove entry at the head of the list.
  if (!isOthers) Badges.emplace_back();
  for (const M_Badge& master : result.master_badges) Badges.push_back(MakeBadge(master, result));
}

// The pointer leads into `Badges` and is invalid after the next `SetModelData`.
const MyPageBadgeModel* MyPageBadgeListModel::GetDataById(int id) const {
  return FindBy(Badges, &MyPageBadgeModel::BadgeId, id);
}

}  // namespace korvel::mypage
