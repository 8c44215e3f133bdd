#pragma once

#include "mypage/missions/mission_list_views.h"

namespace korvel::mypage {

struct MyPageGamePointAddendum : IAddendum {
  std::shared_ptr<UserModel> user;
  HomesMissionResultData dailyResultData;
  HomesMissionResultData monthlyResultData;
  UsersGetGroupAchievementsResultData achievementResultData;
  // The first page: 0 daily, 1 monthly, 2 achievements. Anything else is the monthly one.
  int missionCategoryId = -1;
};

// Rewards that wait, then open missions, then claimed ones; each in the server's order.
Missions SortMissionList(Missions missions);

// What the mission dialog shows. Its mission lists are always sorted.
struct MyPageGamePointModel {
  // The selected group stays as it is.
  void UpdateInAddendum(const MyPageGamePointAddendum& addendum);
  void UpdateDailyResultData(const HomesMissionResultData& result);
  void UpdateMonthlyResultData(const HomesMissionResultData& result);
  void UpdateAchievementResultData(const UsersGetGroupAchievementsResultData& result);

  // An unknown id clears the selection.
  void SelectGroupRoot(int groupId);
  // Null for a monthly mission.
  const GroupAchievement* GetGroupByMission(const std::shared_ptr<Mission>& mission) const;
  // Daily rewards do not count.
  bool IsReceiveAll() const { return MonthlyRewardCount > 0 || AchievementRewardCount > 0; }

  Missions DailyMissions;
  Missions MonthlyMissions;
  std::vector<GroupAchievement> AchievementMissions;
  int MonthlyRewardCount = 0;
  int AchievementRewardCount = 0;
  // The group whose page is open.
  std::optional<GroupAchievement> SelectedGroupRoot;
  // What a linked account adds to a reward.
  int BonusPoint = 0;

 private:
  void TakeCounts(const HomesMissionResultData& result);
};

}  // namespace korvel::mypage
