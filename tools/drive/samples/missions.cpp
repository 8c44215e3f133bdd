/*
 * Opens the mission, reward, rank and achievement views. FetchMission and FetchRankLogs supply
 * real records, from which the samples build the addendum their dialog expects. Rewards and rank
 * changes are put together by hand, so no reward is claimed and no rank is altered to show them.
 * The mission list is the exception in order: its screen opens first and is filled afterwards.
 */
#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_presenter.h"
#include "drive/samples.h"
#include "mypage/achievements/achievement_popups.h"
#include "mypage/missions/game_point_presenter.h"
#include "mypage/missions/mission_list_screen.h"
#include "mypage/rank/rank_dialogs.h"
#include "mypage/rank/rank_up_dialog.h"
#include "mypage/rewards/reward_dialogs.h"

namespace korvel::drive {
namespace {

using namespace mypage;

// The detail, info and reward samples all show this one mission.
constexpr int kMissionWithEveryReward = 12;

Task<std::shared_ptr<Mission>> FetchMission() {
  const Missions monthly = (co_await MyPageGamePointPresenter::FetchMissionListAsync(false)).monthlyResultData.missions;
  // Searches by mission_id through a projection. The result is dereferenced without a check, so
  // the monthly list must contain the mission. What is returned is a shared_ptr, which keeps the
  // mission alive after the local list is gone.
  co_return *std::ranges::find(monthly, kMissionWithEveryReward, &Mission::mission_id);
}

Task<std::vector<RankLog>> FetchRankLogs() {
  co_return (co_await Api().Request<MyPageRankHistoryRequestData>(ApiPaths::UsersGetRankLogs)).result.logs;
}

// The badge count is a template argument, so each combination is a plain function without
// parameters and can stand in the table without a lambda.
template <class TPresenter, int badges = 1>
Task<> OpenReward() {
  const auto mission = co_await FetchMission();
  HomesGetMissionRewardRequestData answer;
  answer.result.get_reward = {.point = 1200, .awards = {{}, {}}};
  // Repeats one badge as often as asked: with badges = 2 the dialog gets two entries that both
  // carry the mission's own picture.
  answer.result.get_reward.badges.assign(badges, {.url = mission->badge_url});
  DialogManager::ChangeScreen<TPresenter>({.response = answer});
}

Task<> OpenInfo() {
  const auto mission = co_await FetchMission();
  DialogManager::ChangeScreen<MissionInfoDialogPresneter>(
      {.title = mission->name, .content = mission->description, .points = mission->reward});
}

Task<> OpenDetail() {
  const auto mission = co_await FetchMission();
  DialogManager::ChangeScreen<AchievementAchieveDetailPopupPresenter>({.mission = mission, .isFromMission = true});
}

Task<> OpenAwards() {
  return DialogManager::ChangeScreen<AchievementAwardDetailPopupPresenter>(
      {.awards = {"旅人", "灯台守", "開拓者"}, .awardsGroupName = "旅人の称号セット"});
}

Task<> OpenRankUp(int before, int after) {
  // The rank names are fixed and only the numbers vary, so 6 to 7 and 10 to 12 are both shown with
  // the same two names.
  return DialogManager::ChangeScreen<RankUpEffectDialogPresenter>(
      {.before_Rank = before, .before_RankName = "シルバー3", .after_Rank = after, .after_RankName = "ゴールド1"});
}

Task<> OpenRankReset() {
  // Uses the first entry of the rank log, so there must be at least one. Its picture and limit
  // date stand for the rank held before the reset.
  const RankLog last = (co_await FetchRankLogs()).front();
  RankResetAddendum addendum;
  addendum.requestData.result.before_rank = {.rank_url = last.rank_url, .limit_date = last.limit_date};
  OpenRankResetDialog(addendum);
}

Task<> OpenRankHistory() {
  const auto logs = co_await FetchRankLogs();
  DialogManager::ChangeScreen<MyPageRankHistoryPresenter>({.rankLogs = logs});
}

// The retired screen fills nothing by itself.
Task<> OpenFilledMissionList() {
  // Fetched before the switch, so the screen can be filled as soon as it is open.
  const auto fetched = co_await MyPageGamePointPresenter::FetchMissionListAsync(false);
  const auto screen = std::make_shared<MyPageMissionListPresenter>();
  co_await Main().ChangeScreen(screen, nullptr);
  // The view is reached through the presenter, hence after the awaited switch. The user in the
  // fetched data must be present, as it is dereferenced here.
  screen->view->SetData(*fetched.user);
  screen->view->CreateMissionListView(fetched.dailyResultData.missions, fetched.monthlyResultData.missions, {});
}

const Samples kSamples{
    {"MyPageGamePointView", [] { return OpenMyPageGamePoint(); }},
    {"MyPageGamePointView/daily", [] { return OpenMyPageGamePoint(0); }},
    {"MyPageGamePointView/achievements", [] { return OpenMyPageGamePoint(2); }},
    {"MyPageMissionListView", [] { return Main().ChangeScreen<MyPageMissionListPresenter>(); }},
    {"MyPageMissionListView/filled", OpenFilledMissionList},
    {"MissionInfoDialogView", OpenInfo},
    {"MissionRewardReceivedDialogView", OpenReward<MissionRewardReceivedDialogPresenter>},
    {"MissionRewardReceivedDialogView/badges", OpenReward<MissionRewardReceivedDialogPresenter, 2>},
    {"MissionRewardBatchReceivedDialogView", OpenReward<MissionRewardBatchReceivedDialogPresenter>},
    {"RankUpEffectDialogView", [] { return OpenRankUp(6, 7); }},
    {"RankUpEffectDialogView/same-class", [] { return OpenRankUp(10, 12); }},
    {"RankResetDialogView", OpenRankReset},
    {"MyPageRankHistoryView", OpenRankHistory},
    {"BeginnerDialogView", [] { return OpenBeginnerDialog(); }},
    {"AchievementListDialogView", [] { return OpenAchievementListDialog(); }},
    {"AchievementOthersListDialogView", [] { return OpenAchievementOthersListDialog("100015838", "ミナト", true); }},
    {"AchievementOthersListDialogView/private",
     [] { return OpenAchievementOthersListDialog("100039595", "週末モデラー", false); }},
    {"AchievementAchieveDetailPopupView", OpenDetail},
    {"AchievementAwardDetailPopupView", OpenAwards},
};

}  // namespace
}  // namespace korvel::drive
