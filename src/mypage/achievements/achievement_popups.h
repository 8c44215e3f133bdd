#pragma once

#include <variant>

#include "framework/dialogs/dialog_base_presenter.h"
#include "mypage/missions/mission_list_views.h"
#include "platform/ui/label_button.h"

namespace korvel::mypage {

// A mission's group, if it has one, with or without the user's progress in it.
using GroupInfo = std::variant<std::monostate, MissionGroup, GroupAchievement>;

struct AchievementDetailAddendum : IAddendum {
  // The opener's own record, which a successful link marks.
  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
  GroupInfo groupInfo;
  int equippedBadge = 0;
  bool isOthers = false;
  // Runs after the worn badge has changed in the app-wide user.
  Action onUpdateBadge;
  // The main button then claims the reward instead of wearing the badge.
  bool isFromMission = false;
  int quovBonusPoint = 0;
  Action onReceiveReward;
  Action onQUOVLinked;
};

class AchievementAchieveDetailPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, header)
  TEMPLATE_FIELD(Picture, banner)
  TEMPLATE_FIELD(Label, groupName)
  TEMPLATE_FIELD(Label, groupProgress)
  TEMPLATE_FIELD(Label, summary)
  TEMPLATE_FIELD(Label, description)
  TEMPLATE_FIELD(QQuickItem, badgeBlock)
  TEMPLATE_FIELD(Picture, badgeIcon)
  TEMPLATE_FIELD(DefaultButton, openAwardsButton)
  TEMPLATE_FIELD(QQuickItem, pointBlock)
  TEMPLATE_FIELD(Label, pointText)
  TEMPLATE_FIELD(MyPageQUOVLinkBlockView, linkBlock)
  TEMPLATE_FIELD(LabelButton, mainButton)
  TEMPLATE_FIELD(DefaultButton, closeButton)
  TEMPLATE_VALUE(QColor, linkBonusColor, Theme::bonus)
  // The points include the bonus of a linked account.
  VIEW_STATE(bool, hasLinkBonus, false)

 public:
  void Initialized() override { linkBlock->Initialized(); }
  void SetUpView(const Mission& mission, const GroupInfo& groupInfo, bool isOthers, bool isFromMission);
  // Only the look: a tap on the disabled button explains itself.
  void SetEnabeldSetBadgeButton(bool isEnabled) { mainButton->muted = !isEnabled; }

 private:
  void SetHeaderInfos(const GroupInfo& groupInfo);
};

// One mission with its rewards.
class AchievementAchieveDetailPopupPresenter
    : public DialogBasePresenter<AchievementAchieveDetailPopupView, AchievementDetailAddendum> {
 public:
  Task<> Initialized() override;

 private:
  bool CanReceive() const { return addendum->mission->status.is_clear && !addendum->mission->status.get_reward; }
  Task<> OnClickSetBadgeButton();
  void OnClickReceiveButton();
  void OnClickOpenAwardsButton();
  Task<> OnClickedQUOVLinkButton();
};

struct AwardListAddendum : IAddendum {
  QStringList awards;
  QString awardsGroupName;
};

class AchievementAwardDetailPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, groupName)
  TEMPLATE_FIELD(Label, content)
  TEMPLATE_FIELD(DefaultButton, closeButton)

 public:
  void SetUpView(const QStringList& awards, const QString& awardsGroupName);
};

// The titles that a mission grants.
class AchievementAwardDetailPopupPresenter
    : public DialogBasePresenter<AchievementAwardDetailPopupView, AwardListAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::mypage
