#include "mypage/achievements/achievement_log_view.h"

#include "framework/scroll/header_operation.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

void AchievementAchievedListItem::Initialized() {
  RegisterClickListener(button, [this] { OnClickedButtonEvent.Raise(achieveId_); });
}

void AchievementAchievedListItem::SetUpView(const Mission& mission, const MissionGroup* group, bool isOthers) {
  achieveId_ = mission.mission_id;
  const auto received = DateTime::ParseExact(mission.status.get_time, DateTime::kFullPattern);
  date->setVisible(!isOthers);
  date->SetText(received ? received->ToString(GetText("AchievementLabel-RewardFormat-Date")) : QString());
  service->SetText(group ? EscapeMarkup(group->name) : GetText("AchievementLabel-NoGroup"));
  summary->SetText(mission.name);
  rewardBadge->setVisible(mission.master_badge_id > 0);
  if (mission.master_badge_id > 0) ShowServerPicture(rewardBadge, mission.badge_url);
}

void AchievementListDialogView::Initialized() {
  pages->pager->SetScrollAccFactor(kScrollAccFactor);
  BindTabs(pages->pager, {pages->achievedTab, pages->badgesTab}, [this](int page) { OnTabChanged(page); });
}

void AchievementListDialogView::SetUpView(const QString& name, int achievedNum, int rowCount, bool isPrivate) {
  const int shownCount = isPrivate ? 0 : rowCount;
  pages->userName->SetText(GetText("AchievementLabel-Title-Form", EscapeMarkup(name)));
  pages->achievedNum->SetText(ToText(achievedNum));
  pages->achievedList->ExpandMaxItemCount(shownCount);
  pages->emptyNote->setVisible(shownCount == 0);
  pages->emptyLabel->SetTextKey(isPrivate ? "AchievementLabel-AchievedListIsPrivate"
                                          : "AchievementLabel-AchievedListIsEmpty");
}

void AchievementListDialogView::ShowAchievedList() {
  pages->pager->page = ACHIEVE_LOG;
  pages->pager->RefreshPage(true);
}

void AchievementListDialogView::OnTabChanged(int page) {
  const bool isBadges = page == BADGE_LIST;
  if (headerOperation)
    headerOperation->ChangeScrollRect(isBadges ? pages->badgeScroll : pages->achievedList->scrollRect);
  if (isBadges) OnClickedTabBadgesListEvent.Raise();
}

}  // namespace korvel::mypage
