/*
 * Checks the rules behind missions: when a reward is due again, how achievement log pages merge,
 * how missions are sorted and when a rank-up effect is ready. Most cases feed plain result data to
 * a function or model and compare what comes out. The rank-up state is static, so its test clears
 * it before use.
 */
#include <gtest/gtest.h>

#include "contracts/mypage.h"
#include "mypage/achievements/achievement_log_presenters.h"
#include "mypage/missions/game_point_model.h"
#include "mypage/rank/rank_up_dialog.h"

namespace korvel::mypage {
namespace {

TEST(MissionRows, AReceiptCountsForItsWholePeriodAndNoOther) {
  const QString wednesday = "2025-03-05T23:00:00+09:00";
  // The last value says whether the reward is due. Weeks begin on Monday: a receipt of Wednesday 5
  // March still counts on Sunday the 9th, but not on the 10th. The same day of another month, or
  // month of another year, is a new period. Without a loop one receipt counts for good, and a
  // missing or unreadable date counts as none.
  const std::tuple<LoopType, QString, DateTime, bool> cases[] = {
      {LoopType::Daily, wednesday, {2025, 3, 5}, false},  {LoopType::Daily, wednesday, {2025, 3, 6}, true},
      {LoopType::Daily, wednesday, {2025, 4, 5}, true},   {LoopType::Weekly, wednesday, {2025, 3, 9, 8}, false},
      {LoopType::Weekly, wednesday, {2025, 3, 10}, true}, {LoopType::Monthly, wednesday, {2025, 3, 31}, false},
      {LoopType::Monthly, wednesday, {2026, 3, 5}, true}, {LoopType::None, wednesday, {2026, 1, 1}, false},
      {LoopType::None, "", {2025, 3, 5}, true},           {LoopType::Weekly, "2025/03/05", {2025, 3, 5}, true}};
  for (const auto& [loop, received, now, isDue] : cases) {
    EXPECT_EQ(IsReceiveSpan({.loop_type = static_cast<int>(loop), .receive_date = received}, now), isDue)
        << "loop " << static_cast<int>(loop) << " at " << now;
  }
}

// A log page numbered `page` of `max`, with one row per id.
UsersGetAchievementLogsResultData LogPage(int page, int max, std::vector<int> ids, int achieved = 0) {
  UsersGetAchievementLogsResultData result{.page = page, .max = max, .clear_mission_num = achieved};
  for (const int id : ids) result.missions.push_back(std::make_shared<Mission>(Mission{.mission_id = id}));
  return result;
}

TEST(AchievementLog, PagesMergeByNumberAndEndWhenAllThatTheServerCountsHaveCome) {
  struct Case {
    const char* name;
    std::vector<UsersGetAchievementLogsResultData> pages;
    std::vector<int> rows;
    int currentPage;
    bool isLast;
    int achieved;
  };
  // The end is reckoned in pages received, not in rows or page numbers: pages 0 and 1 of 2 end the
  // log with three rows, though the achieved count is 4. A page that comes again is ignored with
  // its count, while a different page total drops the earlier rows.
  const Case cases[] = {
      {"an empty log", {LogPage(1, 0, {})}, {}, 1, true, 0},
      {"a first page numbered 0", {LogPage(0, 2, {1, 2}, 4)}, {1, 2}, 0, false, 4},
      {"its next page ends the log", {LogPage(0, 2, {1, 2}, 4), LogPage(1, 2, {3}, 4)}, {1, 2, 3}, 1, true, 4},
      {"a page again", {LogPage(1, 2, {1, 2}, 4), LogPage(1, 2, {9}, 7)}, {1, 2}, 1, false, 4},
      {"another page count", {LogPage(1, 3, {1, 2}, 4), LogPage(2, 4, {5}, 6)}, {5}, 2, false, 6},
  };
  for (const Case& test : cases) {
    AchievementListModel model;
    for (const auto& page : test.pages) model.SetModelData(page);
    std::vector<int> rows;
    for (const auto& mission : model.missions) rows.push_back(mission->mission_id);
    EXPECT_EQ(rows, test.rows) << test.name;
    EXPECT_EQ(model.CurrentPage(), test.currentPage) << test.name;
    EXPECT_EQ(model.IsReachedLastPage(), test.isLast) << test.name;
    EXPECT_EQ(model.AchievedNum, test.achieved) << test.name;
  }
}

TEST(MissionModel, WaitingRewardsComeFirstAndClaimedOnesLast) {
  Missions missions;
  for (const auto& [isClear, isClaimed] :
       {std::pair{false, true}, {false, false}, {true, false}, {true, true}, {true, false}}) {
    // The id is the list's size before the push, so ids 0 to 4 give the original positions.
    missions.push_back(std::make_shared<Mission>(Mission{.mission_id = static_cast<int>(missions.size()),
                                                         .status = {.is_clear = isClear, .get_reward = isClaimed}}));
  }
  std::vector<int> order;
  for (const auto& mission : SortMissionList(missions)) order.push_back(mission->mission_id);
  // 2 and 4 are cleared and unclaimed, 1 is still open, and 0 and 3 are claimed, whether cleared
  // or not. Within a group the original order stays.
  EXPECT_EQ(order, (std::vector{2, 4, 1, 0, 3}));
}

TEST(RankUp, InstantClearsAddUpToOneEffectUntilTheyAreForgotten) {
  using RankUp = RankUpEffectDialogPresenter;
  ClearRankUpEffectData();
  // None of these three may leave an effect: the first is not instant, the second has no rank
  // before it, and the third does not change the rank.
  SetRankUpEffectData({.is_instant = false, .before_rank_id = 1, .after_rank_id = 9});
  SetRankUpEffectData({.is_instant = true, .before_rank_id = 0, .after_rank_id = 9});
  SetRankUpEffectData({.is_instant = true, .before_rank_id = 3, .after_rank_id = 3});
  EXPECT_FALSE(RankUp::IsReadyRankUp());

  SetRankUpEffectData({.is_instant = true, .before_rank_id = 3, .after_rank_id = 4});
  SetRankUpEffectData({.is_instant = true, .before_rank_id = 4, .after_rank_id = 5});
  // The steps 3 to 4 and 4 to 5 join into one: the first start is kept and the end moves on.
  EXPECT_EQ(std::pair(RankUp::model.before_Rank, RankUp::model.after_Rank), std::pair(3, 5));

  ClearRankUpEffectData();
  RankUp::SetData(AchievedReward{.beforeRankId = 1, .afterRankId = 1});
  EXPECT_FALSE(RankUp::IsReadyRankUp());
}

}  // namespace
}  // namespace korvel::mypage
