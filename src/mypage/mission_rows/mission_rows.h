#pragma once

#include "api/records/tools.h"
#include "api/records/users.h"
#include "framework/base.h"
#include "platform/ui/button.h"
#include "platform/ui/design/theme.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"

namespace korvel::mypage {

// Numbered as the server numbers them.
enum class MissionCategories { NoCategory, Daily, Monthly, Achievement, Special };
enum class LoopType { None, Daily, Weekly, Monthly };

// Whether `now` lies in another period of a repeating campaign than its last receipt. True when there was none.
bool IsReceiveSpan(const ToolCampaignCheckIn& checkin, DateTime now);

// A mission's points as markup, in `bonusColor` when they include the bonus of a linked account.
QString RewardMarkup(const Mission& mission, const QColor& bonusColor);

// A row with a title, a reward and a get button. Its template paints with `bgColor`, `tagColor` and `textColor`.
class MypageBaseMissionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, point)
  // Only a row that stands for a group may leave these five out.
  TEMPLATE_OPTIONAL(QQuickItem, getTag)
  TEMPLATE_OPTIONAL(Label, getText)
  TEMPLATE_OPTIONAL(Button, getButton)
  TEMPLATE_OPTIONAL(QQuickItem, mask)
  TEMPLATE_OPTIONAL(Label, receivedText)
  TEMPLATE_OPTIONAL(Picture, changeImage)
  TEMPLATE_VALUE(QColor, activeBgColor, Theme::selected)
  TEMPLATE_VALUE(QColor, inactiveBgColor, Theme::panel)
  TEMPLATE_VALUE(QColor, activeTagColor, Theme::accent)
  TEMPLATE_VALUE(QColor, inactiveTagColor, Theme::fill)
  TEMPLATE_VALUE(QColor, activeTextColor, Theme::text)
  TEMPLATE_VALUE(QColor, inactiveTextColor, Theme::textMuted)
  TEMPLATE_VALUE(QColor, quovLinkedBonusColor, Theme::bonus)
  VIEW_STATE(QColor, bgColor, Theme::panel)
  VIEW_STATE(QColor, tagColor, Theme::fill)
  VIEW_STATE(QColor, textColor, Theme::text)

 public:
  using Node::Node;

  virtual void Initialized();
  virtual void SetDataAsync(const Mission& mission, MissionCategories category);
  virtual void SetViewReceivedReward();
  void SetBanner(const QString& url);
  // By the device's clock.
  static bool IsReceiveSpan(const ToolCampaignCheckIn& checkin);

  // The mission's, or the group's.
  int id = 0;
  MissionCategories type = MissionCategories::NoCategory;
  Event<int, MissionCategories> onGetButton;

 private:
  void Paint(bool isActive);
};

class MyPageDailyMissionView : public MypageBaseMissionView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void SetDataAsync(const Mission& mission, MissionCategories category) override;
};

// Also shows what kind of reward the mission brings, and has an info button.
class MyPageSpecialMissionView : public MypageBaseMissionView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, infoButton)
  TEMPLATE_FIELD(Label, infoLabel)
  TEMPLATE_FIELD(QQuickItem, gpPointImage)
  TEMPLATE_FIELD(QQuickItem, checkInImage)
  TEMPLATE_FIELD(QQuickItem, gamePointRewardIconImage)
  TEMPLATE_FIELD(QQuickItem, awardRewardIconImage)
  TEMPLATE_FIELD(Picture, badgeRewardIconImage)
  TEMPLATE_FIELD(QQuickItem, badgeAndAwardRewardIconImage)
  TEMPLATE_FIELD(Picture, badgeRewardIconImageInBadgeAndAward)
  TEMPLATE_FIELD(QQuickItem, missionClearIconImage)

 public:
  void SetDataAsync(const Mission& mission, MissionCategories category) override;
  void SetViewReceivedReward() override;
  void SetBadgeIcon(const QString& url);
  void SetCampaignBannerDisplay(bool isCheckIn);
  void RegisterOnClickInfoButton(std::function<void(std::shared_ptr<Mission>)> callback,
                                 std::shared_ptr<Mission> mission);
};

// Stands for a whole group of achievements.
class MyPageGroupMissionView : public MypageBaseMissionView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, infoButton)
  TEMPLATE_FIELD(Slider, progressBar)
  TEMPLATE_FIELD(QQuickItem, badge)
  TEMPLATE_FIELD(Label, badgeCount)

 public:
  using MypageBaseMissionView::SetDataAsync;
  void SetDataAsync(const GroupAchievement& group, MissionCategories category);
  void SetProgress(const GroupAchievement& group);
  void SetBadge(const GroupAchievement& group);
  void RegisterOnClickInfoButton(std::function<void(GroupAchievement)> callback, GroupAchievement group);
};

}  // namespace korvel::mypage
