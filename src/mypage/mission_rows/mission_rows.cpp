/*
 * Fills the rows of the mission lists and decides when a repeating campaign can be received again.
 * The daily and special rows set their own parts first and then call the base SetDataAsync, which
 * stores id and category and picks the claimed, claimable or open look. A click on the get button
 * raises onGetButton with the stored pair. Group rows skip that base step and show the progress
 * and waiting rewards of the whole group instead.
 */
#include "mypage/mission_rows/mission_rows.h"

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/progress.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "platform/ui/markup_color.h"

namespace korvel::mypage {
namespace {

// A campaign's entry among the missions has no reward to claim.
bool IsCampaign(const Mission& mission) { return mission.mission_type == -1; }

QString TitleWithProgress(const Mission& mission) {
  return mission.name + GetText("SpecialMissionProgress", mission.status.progress_now, mission.status.progress_max);
}

// Counts back to Monday with Sunday as 0: Monday gives (1 + 6) % 7 = 0 days, Wednesday 2 and
// Sunday 6, so Sunday closes the week.
DateTime MondayOf(DateTime moment) { return moment.Date().AddDays(-((moment.DayOfWeek() + 6) % 7)); }

}  // namespace

bool IsReceiveSpan(const ToolCampaignCheckIn& checkin, DateTime now) {
  if (checkin.receive_date.isEmpty()) return true;
  // The offset is matched as literal text, so the date is compared as written, without conversion
  // from another zone. Text that does not parse falls back to a default DateTime.
  const DateTime received =
      DateTime::ParseExact(checkin.receive_date, "yyyy-MM-dd'T'HH:mm:ss'+09:00'").value_or(DateTime());
  // Calendar periods are compared, not elapsed time: a daily receipt at 23:59 allows the next one
  // at 00:00.
  switch (static_cast<LoopType>(checkin.loop_type)) {
    case LoopType::Daily:
      return received.Date() != now.Date();
    case LoopType::Weekly:
      // Comparing Mondays also works across New Year: 31 December 2025 and 2 January 2026 both
      // lead to 29 December, so they share a week.
      return MondayOf(received) != MondayOf(now);
    case LoopType::Monthly:
      // The year is compared as well, or a receipt from the same month of last year would still
      // block.
      return received.Year() != now.Year() || received.Month() != now.Month();
    default:
      // A campaign that does not repeat, or has an unknown loop type, can't be received again once
      // it has a receipt date.
      return false;
  }
}

QString RewardMarkup(const Mission& mission, const QColor& bonusColor) {
  const QString points = Grouped(mission.reward);
  return mission.status.is_quov_linked ? Format("<color=#{0}>{1}</color>", HexRgba(bonusColor), points) : points;
}

void MypageBaseMissionView::Initialized() {
  // Id and type are read at the click, so the listener stays right when SetDataAsync later gives
  // the row another mission.
  if (getButton) RegisterClickListener(getButton, [this] { onGetButton.Raise(id, type); });
}

void MypageBaseMissionView::SetDataAsync(const Mission& mission, MissionCategories category) {
  id = mission.mission_id;
  type = category;
  point->SetText(GetText("MissionRewardPointFormat", RewardMarkup(mission, quovLinkedBonusColor)));
  getText->SetTextKey("MissionRewardGet");
  // Undoes the claimed look that earlier data may have left on the row.
  mask->setVisible(false);
  receivedText->setVisible(false);
  // A campaign leaves before its status is looked at, so it gets neither the claimed look nor a
  // change to the get button.
  if (IsCampaign(mission)) return getTag->setVisible(false);
  // Has to come before the is_clear step, which would make the button of a claimed mission
  // clickable again. The call is virtual, so a special row also locks its info button.
  if (mission.status.get_reward) return SetViewReceivedReward();
  Paint(mission.status.is_clear);
  getButton->interactable = mission.status.is_clear;
}

void MypageBaseMissionView::SetViewReceivedReward() {
  Paint(true);
  getButton->interactable = false;
  mask->setVisible(true);
  receivedText->setVisible(true);
  receivedText->SetTextKey("MissionRewardGeted");
}

void MypageBaseMissionView::Paint(bool isActive) {
  bgColor = isActive ? activeBgColor : inactiveBgColor;
  tagColor = isActive ? activeTagColor : inactiveTagColor;
  textColor = isActive ? activeTextColor : inactiveTextColor;
}

void MypageBaseMissionView::SetBanner(const QString& url) { ShowServerPicture(changeImage, url); }

bool MypageBaseMissionView::IsReceiveSpan(const ToolCampaignCheckIn& checkin) {
  return mypage::IsReceiveSpan(checkin, WallClock::Now());
}

void MyPageDailyMissionView::SetDataAsync(const Mission& mission, MissionCategories category) {
  title->SetText(TitleWithProgress(mission));
  MypageBaseMissionView::SetDataAsync(mission, category);
}

void MyPageSpecialMissionView::SetDataAsync(const Mission& mission, MissionCategories category) {
  title->SetText(TitleWithProgress(mission));
  const bool hasAwards = !mission.awards.empty();
  const bool hasBadge = mission.master_badge_id >= 1;
  // Exactly one of these four icons is visible, one for each combination of award and badge; the
  // game point icon stands for neither.
  gamePointRewardIconImage->setVisible(!hasAwards && !hasBadge);
  awardRewardIconImage->setVisible(hasAwards && !hasBadge);
  badgeRewardIconImage->setVisible(!hasAwards && hasBadge);
  badgeAndAwardRewardIconImage->setVisible(hasAwards && hasBadge);
  missionClearIconImage->setVisible(mission.status.get_reward || mission.status.is_clear);
  if (hasBadge) SetBadgeIcon(mission.badge_url);
  point->parentItem()->setVisible(mission.reward > 0);
  // Must precede the base call, which hides the tag again for a campaign.
  getTag->setVisible(true);
  infoLabel->SetTextKey(IsCampaign(mission) ? "SpecialMissionCampaignInfoButton" : "SpecialMissionInfoButton");
  SetCampaignBannerDisplay(IsCampaign(mission));
  MypageBaseMissionView::SetDataAsync(mission, category);
}

void MyPageSpecialMissionView::SetViewReceivedReward() {
  infoButton->interactable = false;
  MypageBaseMissionView::SetViewReceivedReward();
}

void MyPageSpecialMissionView::SetBadgeIcon(const QString& url) {
  // Both pictures get the badge, since it appears alone or together with an award, depending on
  // the mission.
  ShowServerPicture(badgeRewardIconImage, url);
  ShowServerPicture(badgeRewardIconImageInBadgeAndAward, url);
}

void MyPageSpecialMissionView::SetCampaignBannerDisplay(bool isCheckIn) {
  checkInImage->setVisible(isCheckIn);
  gpPointImage->setVisible(!isCheckIn);
  point->setVisible(!isCheckIn);
}

void MyPageSpecialMissionView::RegisterOnClickInfoButton(std::function<void(std::shared_ptr<Mission>)> callback,
                                                         std::shared_ptr<Mission> mission) {
  RegisterClickListener(infoButton, std::move(callback), std::move(mission));
}

// Sets id and type itself, because the base version touches parts that a group row may leave out.
void MyPageGroupMissionView::SetDataAsync(const GroupAchievement& group, MissionCategories category) {
  id = group.id;
  type = category;
  title->SetText(group.name);
  SetBanner(group.banner_url);
  SetProgress(group);
  SetBadge(group);
}

void MyPageGroupMissionView::SetProgress(const GroupAchievement& group) {
  progressBar->SetValue(Progress(group.progress_now, group.progress_max));
  // Rewards still waiting are taken off the progress, so the group is complete only once they are
  // claimed. With progress 10 of 10 and 2 waiting, 8 is below 10 and the numbers stay; with none
  // waiting the text says complete. The 64-bit type keeps the subtraction from overflowing.
  const bool isAllClaimed = qint64{group.progress_now} - group.reward_count >= group.progress_max;
  point->SetText(isAllClaimed ? GetText("GroupMissionStateComplete")
                              : GetText("GroupMissionProgressFormat", group.progress_now, group.progress_max));
}

void MyPageGroupMissionView::SetBadge(const GroupAchievement& group) {
  badge->setVisible(group.reward_count > 0);
  badgeCount->SetText(ToText(group.reward_count));
}

void MyPageGroupMissionView::RegisterOnClickInfoButton(std::function<void(GroupAchievement)> callback,
                                                       GroupAchievement group) {
  RegisterClickListener(infoButton, std::move(callback), std::move(group));
}

}  // namespace korvel::mypage
