#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "framework/shared/latest.h"
#include "mypage/missions/mission_list_views.h"
#include "mypage/profile/user_info_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/label_button.h"

namespace korvel::mypage {

// The mission dialog: three tabs over a pager, which has a fourth page while a group's missions are shown.
class MyPageGamePointView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(DefaultButton, receiveAllButton)
  TEMPLATE_FIELD(ScrollView, scrollViewMainBody)
  TEMPLATE_FIELD(MyPageUserInfoView, userInfoView)
  TEMPLATE_FIELD(Label, nowPoint)
  TEMPLATE_FIELD(DefaultButton, kxpLogButton)
  TEMPLATE_FIELD(DefaultButton, editBadgeButton)
  TEMPLATE_FIELD(DefaultButton, editAwardButton)
  TEMPLATE_FIELD(LabelButton, dailyTab)
  TEMPLATE_FIELD(LabelButton, monthlyTab)
  TEMPLATE_FIELD(LabelButton, achievementTab)
  TEMPLATE_FIELD(QQuickItem, badgeHolder)
  TEMPLATE_FIELD(Label, badgeText)
  TEMPLATE_FIELD(QQuickItem, badgeHolderAchieve)
  TEMPLATE_FIELD(Label, badgeTextAchieve)
  // Each of the three animators has the states "FadeIn" and "FadeOut".
  TEMPLATE_FIELD(Animator, resetDescriptionAnimator)
  TEMPLATE_FIELD(MyPageQUOVLinkBlockView, linkQUOVGroup)
  TEMPLATE_FIELD(Animator, linkQUOVGroupAnimator)
  TEMPLATE_FIELD(Label, groupInfoGroupName)
  TEMPLATE_FIELD(Label, groupInfoProgress)
  TEMPLATE_FIELD(Animator, groupInfoAnimator)
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(MyPageEachMissionListView, dailyList)
  TEMPLATE_FIELD(MyPageEachMissionListView, monthlyList)
  TEMPLATE_FIELD(MyPageEachMissionListView, achievementList)
  TEMPLATE_FIELD(MyPageEachMissionListView, groupDetailList)
  // Where the tabs stand while they do not stick to the top.
  TEMPLATE_FIELD(QQuickItem, originHeaderPos)
  // In seconds.
  TEMPLATE_VALUE(qreal, snapPageMoveTime, 0.4)
  TEMPLATE_VALUE(qreal, itemAppearDelayTime, 0.4)

 public:
  enum MissionPages { Daily, Monthly, Achievement, GroupDetail };

  void Initialized() override;
  // Starts the tabs and the first reveal, so the lists must be built. A page without a tab means the monthly one.
  void OpenOnTab(int page);

  void SetUserData(const UserModel& user);
  void SetReceiveAllButtonInteract(bool interactable) { receiveAllButton->interactable = interactable; }
  void SetMonthlyMissionsBadge(int count);
  void SetAchieveMissionsBadge(int count);

  void CreateDailyMissionListView(const Missions& missions, const MissionHandlers& handlers);
  void CreateMonthlyMissionListView(const Missions& missions, const MissionHandlers& handlers);
  void CreateGroupMissionListView(const std::vector<GroupAchievement>& groups, const MissionHandlers& handlers);
  void SetGroupDetailPage(const GroupAchievement& group, const Missions& missions, const MissionHandlers& handlers);
  void BackGroupRootPage() { TurnTo(Achievement); }
  void ClearContent(MissionCategories category);
  void ClearAllContent();

  bool IsDailyOrMonthlyPage() const { return snapScrollView->page <= Monthly; }
  bool IsGroupDetailPage() const { return snapScrollView->page == GroupDetail; }

  // A tab's page was reached, by a tap, a swipe or the way back from a group.
  Event<MissionCategories> OnChangeArchevementTab;

 private:
  // In the order of the pages.
  std::vector<Ref<MyPageEachMissionListView>> Lists() const;
  void TurnTo(MissionPages page);
  void OnMissionTabChanged(int page);
  void StartRowAnimation(int page);
  void MoveScrollContentTop();

  Latest rowAnimation_;
};

}  // namespace korvel::mypage
