#pragma once

#include "framework/scroll/dynamic_scroll_rect.h"
#include "framework/scroll/snap_scroll_views.h"
#include "mypage/badges/badge_list.h"
#include "platform/ui/label_button.h"

namespace korvel::mypage {

// A recycled row of the log.
class AchievementAchievedListItem : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Label, date)
  TEMPLATE_FIELD(Label, service)
  TEMPLATE_FIELD(Label, summary)
  TEMPLATE_FIELD(Picture, rewardBadge)

 public:
  void Initialized() override;
  // `group` may be null.
  void SetUpView(const Mission& mission, const MissionGroup* group, bool isOthers);

  Event<int> OnClickedButtonEvent;

 private:
  int achieveId_ = 0;
};

// What both log dialogs show: the user's name and count over two pages, the log and the badges.
class AchievementLogPages : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, userName)
  TEMPLATE_FIELD(Label, achievedNum)
  TEMPLATE_FIELD(LabelButton, achievedTab)
  TEMPLATE_FIELD(LabelButton, badgesTab)
  TEMPLATE_FIELD(BaseSnapScrollView, pager)
  TEMPLATE_FIELD(DynamicScrollRect, achievedList)
  TEMPLATE_FIELD(QQuickItem, emptyNote)
  TEMPLATE_FIELD(Label, emptyLabel)
  TEMPLATE_FIELD(ScrollView, badgeScroll)
  TEMPLATE_FIELD(MyPageBadgeListChildView, childListView)
};

class AchievementListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(AchievementLogPages, pages)

 public:
  enum PAGE { ACHIEVE_LOG, BADGE_LIST, MAX_PAGE };

  void Initialized() override;
  // A private log shows a note in place of its rows.
  void SetUpView(const QString& name, int achievedNum, int rowCount, bool isPrivate);
  void ShowAchievedList();
  // Turns to the badges once they have been asked for.
  Task<> ShowBadgeList();

  // Loads the badges; awaited before the badge page is first shown, by its tab or by a swipe.
  AsyncAction OnClickedTabBadgesListEvent;

 private:
  void MarkTab(PAGE page);
  void OnTabChanged();

  PAGE prevPage_ = ACHIEVE_LOG;
};

class AchievementOthersListDialogView : public AchievementListDialogView {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace korvel::mypage
