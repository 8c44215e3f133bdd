#pragma once

#include "framework/screens/addendum.h"
#include "mypage/mission_rows/mission_rows.h"

namespace korvel::mypage {

using Missions = std::vector<std::shared_ptr<Mission>>;

// What the rows of a list call. Each may be empty.
struct MissionHandlers {
  std::function<void(int id, MissionCategories)> getAction;
  std::function<void(std::shared_ptr<Mission>, MissionCategories)> clickInfo;
  std::function<void(GroupAchievement)> clickGroup;
};

// A list of missions or of groups, as its row template decides. Claimed missions wait behind a show-more button.
class MyPageEachMissionListView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, listParent)
  TEMPLATE_ROW(MypageBaseMissionView, baseView)
  TEMPLATE_FIELD(Button, moreClearMissionButton)
  TEMPLATE_FIELD(Label, moreClearMissionButtonLabel)
  TEMPLATE_FIELD(QQuickItem, emptyNote)
  // The pause in seconds after each of the first rows of a reveal, and how many rows have one.
  TEMPLATE_VALUE(qreal, fadeInSpan, 0.3)
  TEMPLATE_VALUE(int, fadeEnabledItemNum, 9)
  // Whether the claimed missions are unfolded.
  VIEW_STATE(bool, isMoreMission, false)

 public:
  void Initialized();
  void ClearContent();
  void CreateMissionListView(const Missions& missions, MissionCategories category, const MissionHandlers& handlers);
  void CreateGroupListView(const std::vector<GroupAchievement>& groups, MissionCategories category,
                           const MissionHandlers& handlers);
  // Moves a mission's row to the end of the claimed ones.
  void FoldAway(int id);

  void HideList();
  // Shows the rows one after another, for as long as `source` lives.
  Task<> ShowListSequence(Owner source);

 private:
  using Row = Ref<MypageBaseMissionView>;

  Row AddRow(const Mission& mission, MissionCategories category);
  void OnClickedMoreButton();
  void ShowFold();
  std::vector<Ref<Item>> ItemsToReveal() const;

  std::vector<Row> openRows_;
  std::vector<Row> clearMissionList_;
  bool isEmpty_ = false;
};

// Hides the list at `index`, and after `delay` seconds hides the others and reveals that one.
Task<> RevealList(Owner source, std::vector<Ref<MyPageEachMissionListView>> lists, int index, qreal delay);

// The user's balance with today's date.
QString NowPointText(const UserModel& user);

// Invites the user to link the account for bonus points, or confirms the link.
class MyPageQUOVLinkBlockView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, linkYetGroup)
  TEMPLATE_FIELD(Label, linkYetLabel)
  TEMPLATE_FIELD(DefaultButton, linkYetButton)
  TEMPLATE_FIELD(QQuickItem, linkDoneGroup)
  TEMPLATE_FIELD(Label, linkDoneIconLabel)
  TEMPLATE_VALUE(QColor, linkDoneBonusColor, Theme::bonus)

 public:
  void Initialized();
  // A bonus below 1 leaves the texts as they are.
  void SetUpView(bool linked, int bonus);

  Event<> OnClickedlinkButtonAction;

 private:
  void ShowBonus(int bonus);
};

}  // namespace korvel::mypage
