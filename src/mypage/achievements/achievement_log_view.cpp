#include "mypage/achievements/achievement_log_view.h"

#include "framework/screens/button_utility.h"
#include "framework/scroll/header_operation.h"
#include "framework/services/url_texture_cache_service.h"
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
  if (group) {
    service->SetText(EscapeMarkup(group->name));
    service->setVisible(true);
  } else {
    service->SetText(GetText("AchievementLabel-NoGroup"));
  }
  summary->SetText(mission.name);
  rewardBadge->setVisible(mission.master_badge_id > 0);
  if (mission.master_badge_id > 0) ShowServerPicture(rewardBadge, mission.badge_url);
}

// The tabs are wired here rather than with `BindTabs`, since the badge tab turns its page only once the badges have
// been asked for.
void AchievementListDialogView::Initialized() {
  RegisterClickListener(pages->achievedTab, [this] { ShowAchievedList(); });
  RegisterClickListener(pages->badgesTab, [this] { ShowBadgeList(); });
  const auto pager = pages->pager;
  pager->SetScrollAccFactor(kScrollAccFactor);
  pager->maxPage = MAX_PAGE;
  pager->page = ACHIEVE_LOG;
  pager->OnPageChanged.Subscribe(this, &AchievementListDialogView::OnTabChanged);
  pager->MoveToPage(false);
  MarkTab(ACHIEVE_LOG);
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
  MarkTab(ACHIEVE_LOG);
  prevPage_ = ACHIEVE_LOG;
  if (pages->pager->page == ACHIEVE_LOG) return;
  pages->pager->page = ACHIEVE_LOG;
  pages->pager->RefreshPage(true);
}

Task<> AchievementListDialogView::ShowBadgeList() {
  MarkTab(BADGE_LIST);
  if (prevPage_ != BADGE_LIST) co_await Invoke(OnClickedTabBadgesListEvent);
  prevPage_ = BADGE_LIST;
  if (pages->pager->page == BADGE_LIST) co_return;
  pages->pager->page = BADGE_LIST;
  pages->pager->RefreshPage(true);
}

void AchievementListDialogView::MarkTab(PAGE page) {
  pages->achievedTab->selected = page == ACHIEVE_LOG;
  pages->badgesTab->selected = page == BADGE_LIST;
  if (headerOperation)
    headerOperation->ChangeScrollRect(page == BADGE_LIST ? pages->badgeScroll : pages->achievedList->scrollRect);
}

void AchievementListDialogView::OnTabChanged() {
  if (pages->pager->page == ACHIEVE_LOG) {
    ShowAchievedList();
  } else {
    ShowBadgeList();
  }
}

}  // namespace korvel::mypage
