/*
 * Holds the state behind the mission dialog and takes in server answers, whole or by category.
 * Mission lists are sorted on the way in, and both reward counts come with a daily or monthly
 * answer. The selected group is a copy, so it survives a replaced list and is renewed by
 * UpdateAchievementResultData.
 */
#include "mypage/missions/game_point_model.h"

#include "mypage/find_by.h"

namespace korvel::mypage {

Missions SortMissionList(Missions missions) {
  // Claimed is tested first, because a claimed mission may also be clear. Open A, clear B, claimed
  // C, clear D becomes B, D, A, C.
  std::ranges::stable_sort(missions, {}, [](const auto& mission) {
    return mission->status.get_reward ? 2 : mission->status.is_clear ? 0 : 1;
  });
  return missions;
}

void MyPageGamePointModel::UpdateInAddendum(const MyPageGamePointAddendum& addendum) {
  UpdateDailyResultData(addendum.dailyResultData);
  UpdateMonthlyResultData(addendum.monthlyResultData);
  AchievementMissions = addendum.achievementResultData.groups;
  BonusPoint = addendum.dailyResultData.bonus_point;
}

void MyPageGamePointModel::UpdateDailyResultData(const HomesMissionResultData& result) {
  DailyMissions = SortMissionList(result.missions);
  TakeCounts(result);
}

void MyPageGamePointModel::UpdateMonthlyResultData(const HomesMissionResultData& result) {
  MonthlyMissions = SortMissionList(result.missions);
  TakeCounts(result);
}

void MyPageGamePointModel::TakeCounts(const HomesMissionResultData& result) {
  MonthlyRewardCount = result.monthly_reward_count;
  AchievementRewardCount = result.achievement_reward_count;
}

void MyPageGamePointModel::UpdateAchievementResultData(const UsersGetGroupAchievementsResultData& result) {
  AchievementMissions = result.groups;
  AchievementRewardCount = 0;
  // The count is summed from the groups: 2, 0 and 3 waiting rewards make 5. A selected group that
  // is no longer listed keeps its old copy.
  for (const GroupAchievement& group : AchievementMissions) {
    AchievementRewardCount += group.reward_count;
    if (SelectedGroupRoot && SelectedGroupRoot->id == group.id) SelectedGroupRoot = group;
  }
}

void MyPageGamePointModel::SelectGroupRoot(int groupId) {
  const auto* group = groupId < 1 ? nullptr : FindBy(AchievementMissions, &GroupAchievement::id, groupId);
  SelectedGroupRoot = group ? std::optional(*group) : std::nullopt;
}

const GroupAchievement* MyPageGamePointModel::GetGroupByMission(const std::shared_ptr<Mission>& mission) const {
  // Compares pointers, not ids, so the mission has to be the very object from the list. The
  // returned pointer goes into AchievementMissions and dies when that list is replaced.
  if (std::ranges::count(MonthlyMissions, mission) > 0) return nullptr;
  return FindBy(AchievementMissions, &GroupAchievement::id, mission->group_id);
}

}  // namespace korvel::mypage
