/*
 * Runs the mission dialog: it loads daily, monthly and group missions, hands them to the model and
 * rebuilds the view's lists from there. Claiming one reward or all of them sends a request and
 * opens a reward dialog; when that closes, a pending rank-up plays and the affected lists are
 * fetched anew. A refused claim takes the same refresh path after an error message. Callbacks
 * given to other dialogs hold a shared reference to the presenter, so it outlives them.
 */
#include "mypage/missions/game_point_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "contracts/start.h"
#include "framework/services/loading/loading_service.h"
#include "framework/shared/refusal.h"
#include "mypage/achievements/achievement_popups.h"
#include "mypage/badges/badge_list.h"
#include "mypage/rank/rank_up_dialog.h"
#include "mypage/rewards/reward_dialogs.h"
#include "mypage/titles/title_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

using RankUp = RankUpEffectDialogPresenter;

Task<UsersGetGroupAchievementsResultData> FetchGroups() {
  const auto answer =
      co_await Accepted(Api().Request<UsersGetGroupAchievementsRequestData>(ApiPaths::UsersGetGroupAchievements));
  co_return answer.result;
}

// All pages of them.
Task<Missions> FetchGroupMissions(int groupId) {
  Missions missions;
  // Pages count from 1 and at least one is requested. With a max of 3 the loop asks for pages 1, 2
  // and 3; with 0 or 1 it ends after the first.
  for (int page = 1;; ++page) {
    const auto answer = co_await Accepted(Api().Request<UsersGetGroupAchievementDetailsRequestData>(
        ApiPaths::UsersGetGroupAchievementDetails,
        UsersGetGroupAchievementDetailsFormData{.GroupId = groupId, .Page = page}));
    missions.insert(missions.end(), answer.result.missions.begin(), answer.result.missions.end());
    if (answer.result.max <= page) co_return missions;
  }
}

Task<> ShowRefusal() { return ShowError({}, GetText("CommonErrorMessage")); }

}  // namespace

Task<HomesMissionResultData> FetchMissions(MissionCategories category) {
  const auto answer = co_await Accepted(Api().Request<HomesMissionRequestData>(
      ApiPaths::HomesMissions, HomesMissionFormData{.Category = static_cast<int>(category)}));
  co_return answer.result;
}

Task<> OpenMyPageGamePoint(int missionCategoryId) {
  // Everything is fetched before the screen changes, so the dialog starts with its data at hand.
  auto addendum = co_await MyPageGamePointPresenter::FetchMissionListAsync(true);
  // This is a page number, not a MissionCategories value: 0 opens the daily page, while Daily is 1
  // in the enum.
  addendum.missionCategoryId = missionCategoryId;
  co_await DialogManager::ChangeScreen<MyPageGamePointPresenter>(std::move(addendum));
}

Task<MyPageGamePointAddendum> MyPageGamePointPresenter::FetchMissionListAsync(bool needLoadingAnimation) {
  // The guard lives as long as the coroutine, so the overlay covers all three requests. Callers
  // that already hold an overlay pass false.
  const ScopeGuard overlay = needLoadingAnimation ? ForceLoading() : ScopeGuard();
  MyPageGamePointAddendum fetched;
  fetched.dailyResultData = co_await FetchMissions(MissionCategories::Daily);
  fetched.monthlyResultData = co_await FetchMissions(MissionCategories::Monthly);
  // The monthly answer arrives after the daily one, so its user is the more recent of the two.
  AppModel().User = fetched.user = fetched.monthlyResultData.user;
  fetched.achievementResultData = co_await FetchGroups();
  co_return fetched;
}

Task<> MyPageGamePointPresenter::Initialized() {
  WireView();
  // Has to come before the view is filled: the link group reads BonusPoint, and the lists and
  // badges read the model.
  model_.UpdateInAddendum(*addendum);
  view->SetUserData(AppModel().ShownUser());
  view->linkQUOVGroup->SetUpView(AppModel().ShownAccount().is_quov_linked, model_.BonusPoint);
  ShowLists();
  ShowReceiveAll();
  view->OpenOnTab(addendum->missionCategoryId);
  SetBackKeyNow();
  // Started without waiting, unlike in PlayPendingRankUp, since no refresh has to follow it here.
  if (RankUp::IsReadyRankUp()) RankUp::StartRankUpEffect();
  co_return;
}

void MyPageGamePointPresenter::WireView() {
  using Self = MyPageGamePointPresenter;
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  view->CloseOnClick(view->footer->closeButton);
  view->helpButton->Initialized(HelpType::MyPageGamePoint);
  RegisterClickListener(view->receiveAllButton, this, &Self::OnClickReceiveAllRewards);
  RegisterClickListener(view->editBadgeButton, this, &Self::OnClickedEditBadgeAsync);
  RegisterClickListener(view->editAwardButton, this, &Self::OnClickedEditAwardAsync);
  RegisterClickListener(view->kxpLogButton, [] { OpenMyPagePassbook(); });
  view->linkQUOVGroup->OnClickedlinkButtonAction.Subscribe(this, &Self::OnClickedQUOVLinkButton);
  view->OnChangeArchevementTab.Subscribe(this, &Self::OnChangeArchevementTab);
}

// The rows that hold these go with the view, which keeps this presenter alive.
MissionHandlers MyPageGamePointPresenter::Handlers() {
  return {.getAction = [this](int id, MissionCategories category) { OnClickedGetMission(id, category); },
          .clickInfo = [this](const auto& mission, auto category) { OnClickedInfoButton(mission, category); },
          .clickGroup = [this](const GroupAchievement& group) { OnClickedGroupRoot(group); }};
}

void MyPageGamePointPresenter::ShowLists() {
  view->CreateDailyMissionListView(model_.DailyMissions, Handlers());
  view->CreateMonthlyMissionListView(model_.MonthlyMissions, Handlers());
  view->CreateGroupMissionListView(model_.AchievementMissions, Handlers());
  ShowBadges();
}

void MyPageGamePointPresenter::ShowBadges() {
  view->SetMonthlyMissionsBadge(model_.MonthlyRewardCount);
  view->SetAchieveMissionsBadge(model_.AchievementRewardCount);
}

Task<> MyPageGamePointPresenter::OnClickedGetMission(int id, MissionCategories category) {
  view->SetReceiveAllButtonInteract(false);
  // Covers each early exit, including an exception from the request, so the receive-all button
  // does not stay locked.
  ScopeGuard restore([this] { ShowReceiveAll(); });
  const auto answer = co_await Api().Request<HomesGetMissionRewardRequestData>(
      ApiPaths::HomesGetMissionReward,
      HomesGetMissionRewardFormData{.Category = static_cast<int>(category), .MissionId = id});
  // A refusal also reloads the category, so the rows show what the server holds now.
  if (answer.result_status != 0) {
    co_await ShowRefusal();
    co_return co_await RefreshCategory(category);
  }
  // The button stays locked while the reward dialog is open; the guard in RefreshCategory takes
  // over once it has closed.
  restore.Dismiss();
  // Stored before the dialog opens, because the action after its closing checks for a pending
  // rank-up.
  RankUp::SetData(answer.result.get_reward);
  view->footer->OnceIgnoreActiveCloseButton();
  DialogManager::ChangeScreen<MissionRewardReceivedDialogPresenter>(
      {.response = answer, .afterCloseAction = [self = Shared(this), category] { self->RefreshCategory(category); }});
}

Task<> MyPageGamePointPresenter::OnClickReceiveAllRewards() {
  view->SetReceiveAllButtonInteract(false);
  ScopeGuard restore([this] { ShowReceiveAll(); });
  const auto answer = co_await Api().Request<HomesGetAllMissionRewardsRequestData>(ApiPaths::HomesGetMissionRewardsAll);
  if (answer.result_status != 0) {
    co_await ShowRefusal();
    // No reward dialog was opened in this case, but the same full reload brings all lists up to
    // date.
    co_return co_await CloseReceivedDialogAction();
  }
  restore.Dismiss();
  RankUp::SetData(answer.result);
  view->footer->OnceIgnoreActiveCloseButton();
  DialogManager::ChangeScreen<MissionRewardBatchReceivedDialogPresenter>(
      {.responseMultiple = answer, .afterCloseAction = [self = Shared(this)] { self->CloseReceivedDialogAction(); }});
}

// Both refreshes wait here before they clear anything, so the lists are rebuilt after the effect.
// EndAnimation has to become true for them to go on.
Task<> MyPageGamePointPresenter::PlayPendingRankUp() {
  if (!RankUp::IsReadyRankUp()) co_return;
  co_await RankUp::StartRankUpEffect();
  co_await WaitUntil(view, [] { return RankUp::EndAnimation; });
}

Task<> MyPageGamePointPresenter::RefreshCategory(MissionCategories category) {
  const ScopeGuard restore([this] { ShowReceiveAll(); });
  co_await PlayPendingRankUp();
  view->ClearContent(category);
  // Taken after the rank-up, so the overlay does not lie over the effect. It is declared after
  // `restore` and therefore ends first; the button is updated last.
  const auto overlay = ForceLoading();
  co_await UserInfoUpdateAsync();
  co_await UpdateMissionContent(category);
}

Task<> MyPageGamePointPresenter::CloseReceivedDialogAction() {
  const ScopeGuard restore([this] { ShowReceiveAll(); });
  co_await PlayPendingRankUp();
  view->ClearAllContent();
  const auto overlay = ForceLoading();
  co_await UserInfoUpdateAsync();
  // Passes false because this method already holds an overlay.
  model_.UpdateInAddendum(co_await FetchMissionListAsync(false));
  // UpdateInAddendum leaves the selected group alone, so with a group page open this step renews
  // its copy before UpdateGroupDetailPage draws from it.
  if (model_.SelectedGroupRoot) model_.UpdateAchievementResultData(co_await FetchGroups());
  ShowLists();
  co_await UpdateGroupDetailPage();
}

Task<> MyPageGamePointPresenter::UserInfoUpdateAsync() {
  const auto info = co_await FetchUserInfo();
  view->SetUserData(*info.user);
}

Task<> MyPageGamePointPresenter::UpdateMissionContent(MissionCategories category) {
  if (category == MissionCategories::Daily) {
    model_.UpdateDailyResultData(co_await FetchMissions(category));
    view->CreateDailyMissionListView(model_.DailyMissions, Handlers());
    // One answer carries both counts, so both badges are set even though one list changed.
    ShowBadges();
  } else if (category == MissionCategories::Monthly) {
    model_.UpdateMonthlyResultData(co_await FetchMissions(category));
    view->CreateMonthlyMissionListView(model_.MonthlyMissions, Handlers());
    ShowBadges();
  } else if (category == MissionCategories::Achievement) {
    // The reward counts come with a mission list, so the monthly one is requested for them alone;
    // its missions are not stored.
    const auto counts = co_await FetchMissions(MissionCategories::Monthly);
    view->SetMonthlyMissionsBadge(counts.monthly_reward_count);
    view->SetAchieveMissionsBadge(counts.achievement_reward_count);
    model_.UpdateAchievementResultData(co_await FetchGroups());
    view->CreateGroupMissionListView(model_.AchievementMissions, Handlers());
    co_await UpdateGroupDetailPage();
  }
}

Task<> MyPageGamePointPresenter::OnClickedGroupRoot(GroupAchievement group) {
  // The group is selected after its page has been built, so a fetch that throws leaves the earlier
  // selection. The parameter is a copy because the row that passed it may be gone by the time the
  // fetch ends.
  co_await ShowGroupDetailPage(group);
  model_.SelectGroupRoot(group.id);
  ShowReceiveAll();
}

Task<> MyPageGamePointPresenter::ShowGroupDetailPage(GroupAchievement group) {
  const Missions missions = co_await FetchGroupMissions(group.id);
  // Sorted here because the model, which sorts the other lists, does not keep a group's missions.
  view->SetGroupDetailPage(group, SortMissionList(missions), Handlers());
}

Task<> MyPageGamePointPresenter::UpdateGroupDetailPage() {
  // Returns a finished task when no group is selected, so callers can await it without a check of
  // their own.
  return model_.SelectedGroupRoot ? ShowGroupDetailPage(*model_.SelectedGroupRoot) : Completed();
}

void MyPageGamePointPresenter::OnClickedInfoButton(const std::shared_ptr<Mission>& mission,
                                                   MissionCategories category) {
  view->footer->OnceIgnoreActiveCloseButton();
  // Daily and other missions get a plain description; monthly and achievement missions get the
  // popup that can also claim the reward or link an account.
  if (category != MissionCategories::Monthly && category != MissionCategories::Achievement) {
    DialogManager::ChangeScreen<MissionInfoDialogPresneter>(
        {.title = mission->name, .content = mission->description, .points = mission->reward});
    return;
  }
  // Null for a monthly mission, which then gets an empty GroupInfo. The pointer goes into the
  // model's list, so it is used at once and not captured by the callbacks.
  const GroupAchievement* group = model_.GetGroupByMission(mission);
  const auto self = Shared(this);
  DialogManager::ChangeScreen<AchievementAchieveDetailPopupPresenter>(
      {.mission = mission,
       .groupInfo = group ? GroupInfo(*group) : GroupInfo(),
       .equippedBadge = AppModel().LoggedInUser().master_badge_id,
       .isFromMission = true,
       .onReceiveReward = [self, id = mission->mission_id, category] { self->OnClickedGetMission(id, category); },
       .onQUOVLinked = [self] { self->OnQUOVLinked(); }});
}

void MyPageGamePointPresenter::OnChangeArchevementTab(MissionCategories /*category*/) {
  ShowReceiveAll();
  // An id below 1 clears the selection, so a later refresh does not rebuild the page of a group
  // the user has left.
  model_.SelectGroupRoot(-1);
}

void MyPageGamePointPresenter::OnClickBackButton() {
  // On a group's page the first press leads back to the list of groups; from there the next one
  // closes the dialog.
  if (view->IsGroupDetailPage()) return view->BackGroupRootPage();
  view->Close();
}

Task<> MyPageGamePointPresenter::OnClickedEditBadgeAsync() {
  return MyPageBadgeSelectDialogPresenter::FetchAndOpen([self = Shared(this)] { self->UpdateMyBadge(); });
}

Task<> MyPageGamePointPresenter::OnClickedEditAwardAsync() {
  return MyPageAnotherNameDialogPresenter::FetchAndOpen([self = Shared(this)] { self->UpdateMyAward(); });
}

// Reads the user at the time of the call, so the app model has to hold the new badge before the
// dialog's callback runs. UpdateMyAward relies on the same order.
void MyPageGamePointPresenter::UpdateMyBadge() { view->userInfoView->SetBadge(AppModel().LoggedInUser()); }

void MyPageGamePointPresenter::UpdateMyAward() { view->userInfoView->SetAwardName(AppModel().LoggedInUser()); }

Task<> MyPageGamePointPresenter::OnClickedQUOVLinkButton() {
  // Called once for the step that opens now and handed on to LinkAccount for use during the
  // linking. It captures the footer alone, not the presenter.
  const auto keepCloseButton = [footer = view->footer] { footer->OnceIgnoreActiveCloseButton(); };
  keepCloseButton();
  if (co_await start::LinkAccount(start::TakeOverOffer::UserData, keepCloseButton)) co_await OnQUOVLinked();
}

Task<> MyPageGamePointPresenter::OnQUOVLinked() {
  // The account is linked from here on, so no bonus is left to offer and 0 is passed.
  view->linkQUOVGroup->SetUpView(true, 0);
  if (view->IsGroupDetailPage()) view->BackGroupRootPage();
  view->ClearAllContent();
  // All lists are loaded again because linking affects the rewards they show. No overlay is held
  // here, so the fetch brings its own.
  model_.UpdateInAddendum(co_await FetchMissionListAsync(true));
  // On the achievement pages the button keeps the state it had.
  if (view->IsDailyOrMonthlyPage()) ShowReceiveAll();
  ShowLists();
}

}  // namespace korvel::mypage
