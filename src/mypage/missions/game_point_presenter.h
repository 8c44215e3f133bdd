#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "mypage/missions/game_point_model.h"
#include "mypage/missions/game_point_view.h"

namespace korvel::mypage {

Task<HomesMissionResultData> FetchMissions(MissionCategories category);

// The mission dialog. A claim opens a reward dialog; when that has closed, any rank-up plays and the lists are
// fetched again.
class MyPageGamePointPresenter : public DialogBasePresenter<MyPageGamePointView, MyPageGamePointAddendum> {
 public:
  // Also stores the answer's user as the app-wide one.
  static Task<MyPageGamePointAddendum> FetchMissionListAsync(bool needLoadingAnimation);

  Task<> Initialized() override;

 private:
  // On a group's page the back button leaves the dialog open.
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }

  void WireView();
  MissionHandlers Handlers();
  void ShowLists();
  void ShowBadges();
  void ShowReceiveAll() { view->SetReceiveAllButtonInteract(model_.IsReceiveAll()); }

  Task<> OnClickedGetMission(int id, MissionCategories category);
  Task<> OnClickReceiveAllRewards();
  Task<> PlayPendingRankUp();
  Task<> RefreshCategory(MissionCategories category);
  Task<> CloseReceivedDialogAction();
  Task<> UserInfoUpdateAsync();
  Task<> UpdateMissionContent(MissionCategories category);

  Task<> OnClickedGroupRoot(GroupAchievement group);
  Task<> ShowGroupDetailPage(GroupAchievement group);
  Task<> UpdateGroupDetailPage();
  void OnClickedInfoButton(const std::shared_ptr<Mission>& mission, MissionCategories category);
  void OnChangeArchevementTab(MissionCategories category);
  void OnClickBackButton();

  Task<> OnClickedEditBadgeAsync();
  Task<> OnClickedEditAwardAsync();
  void UpdateMyBadge();
  void UpdateMyAward();
  Task<> OnClickedQUOVLinkButton();
  Task<> OnQUOVLinked();

  MyPageGamePointModel model_;
};

}  // namespace korvel::mypage
