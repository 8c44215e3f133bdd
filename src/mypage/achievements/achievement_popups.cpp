#include "mypage/achievements/achievement_popups.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "api/records/users.h"
#include "app/main_scene_model.h"
#include "contracts/start.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

Task<> ExplainBadge(const char* key) {
  return OpenMessageDialog(
      {.title = GetText("AchievementLabel-AchieveDetail-SetBadge-ErrorTitle"), .content = GetText(key)});
}

}  // namespace

void AchievementAchieveDetailPopupView::SetUpView(const Mission& mission, const GroupInfo& groupInfo, bool isOthers,
                                                  bool isFromMission) {
  const bool hasBadge = mission.master_badge_id > 0;
  const bool hasPoints = mission.reward > 0;
  SetHeaderInfos(groupInfo);
  summary->SetText(mission.name);
  description->SetText(mission.description);
  badgeBlock->setVisible(hasBadge);
  if (hasBadge) ShowServerPicture(badgeIcon, mission.badge_url);
  pointBlock->setVisible(hasPoints);
  // The number alone: the point picture beside it says what it counts.
  pointText->SetText(RewardMarkup(mission, linkBonusColor));
  hasLinkBonus = mission.status.is_quov_linked;
  openAwardsButton->setVisible(!mission.awards.empty());

  linkBlock->setVisible(hasPoints && (isFromMission || (!isOthers && mission.status.is_quov_linked)));
  mainButton->setVisible(isFromMission || (hasBadge && !isOthers));
  mainButton->label->SetTextKey(isFromMission ? "MissionRewardGet" : "AchievementLabel-AchieveDetail-SetBadge");
}

void AchievementAchieveDetailPopupView::SetHeaderInfos(const GroupInfo& groupInfo) {
  const auto* progress = std::get_if<GroupAchievement>(&groupInfo);
  const MissionGroup* group = progress ? progress : std::get_if<MissionGroup>(&groupInfo);
  header->setVisible(group != nullptr);
  if (!group) return;
  ShowServerPicture(banner, group->banner_url);
  groupName->SetText(group->name);
  groupProgress->setVisible(progress != nullptr);
  if (progress) {
    groupProgress->SetText(GetText("GroupMissionProgressFormat", progress->progress_now, progress->progress_max));
  }
}

Task<> AchievementAchieveDetailPopupPresenter::Initialized() {
  using Self = AchievementAchieveDetailPopupPresenter;
  const Mission& mission = *addendum->mission;
  view->SetUpView(mission, addendum->groupInfo, addendum->isOthers, addendum->isFromMission);
  view->linkBlock->SetUpView(mission.status.is_quov_linked, addendum->quovBonusPoint);
  view->SetEnabeldSetBadgeButton(addendum->isFromMission ? CanReceive() : mission.status.get_reward);
  RegisterClickListener(view->openAwardsButton, this, &Self::OnClickOpenAwardsButton);
  if (addendum->isFromMission) {
    RegisterClickListener(view->mainButton, this, &Self::OnClickReceiveButton);
    view->linkBlock->OnClickedlinkButtonAction.Subscribe(this, &Self::OnClickedQUOVLinkButton);
  } else if (!addendum->isOthers) {
    RegisterClickListener(view->mainButton, this, &Self::OnClickSetBadgeButton);
  }
  co_return;
}

Task<> AchievementAchieveDetailPopupPresenter::OnClickSetBadgeButton() {
  const auto mission = addendum->mission;
  if (!mission->status.get_reward) {
    co_return co_await ExplainBadge("AchievementLabel-AchieveDetail-SetBadge-ErrorMessage");
  }
  if (mission->master_badge_id == addendum->equippedBadge) {
    co_return co_await ExplainBadge("AchievementLabel-AchieveDetail-SetBadge-ErrorMessage2");
  }
  if (!co_await AskYesNo({.title = GetText("AchievementLabel-AchieveDetail-SetBadge-ConfirmTitle"),
                          .content = GetText("AchievementLabel-AchieveDetail-SetBadge-ConfirmMessage")})) {
    co_return;
  }
  co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(
      ApiPaths::UsersSetBadge, UsersSetBadgeFormData{.badgeId = mission->master_badge_id}));
  UserModel& user = AppModel().LoggedInUser();
  user.master_badge_id = mission->master_badge_id;
  user.master_badge_name = mission->badge_name;
  user.master_badge_url = mission->badge_url;
  Invoke(addendum->onUpdateBadge);
  view->Close();
}

void AchievementAchieveDetailPopupPresenter::OnClickReceiveButton() {
  if (CanReceive()) {
    Invoke(addendum->onReceiveReward);
    return view->Close();
  }
  const auto* key = addendum->mission->status.is_clear ? "AchievementLabel-AchieveDetail-ReceiveReward-ErrorMessage2"
                                                       : "AchievementLabel-AchieveDetail-ReceiveReward-ErrorMessage";
  OpenMessageDialog(
      {.title = GetText("AchievementLabel-AchieveDetail-ReceiveReward-ErrorTitle"), .content = GetText(key)});
}

void AchievementAchieveDetailPopupPresenter::OnClickOpenAwardsButton() {
  if (addendum->mission->awards.empty()) return;
  AwardListAddendum titles{.awardsGroupName = addendum->mission->award_pack_name};
  for (const MissionAward& award : addendum->mission->awards) titles.awards.append(award.award_name);
  DialogManager::ChangeScreen<AchievementAwardDetailPopupPresenter>(std::move(titles));
}

Task<> AchievementAchieveDetailPopupPresenter::OnClickedQUOVLinkButton() {
  if (!co_await start::LinkAccount(start::TakeOverOffer::Confirmation)) co_return;
  Invoke(addendum->onQUOVLinked);
  addendum->mission->status.is_quov_linked = true;
  view->Close();
}

void AchievementAwardDetailPopupView::SetUpView(const QStringList& awards, const QString& awardsGroupName) {
  groupName->SetText(awardsGroupName);
  content->SetText(awards.join(GetText("AchievementLabel-AchieveDetail-Award-Separator")));
}

Task<> AchievementAwardDetailPopupPresenter::Initialized() {
  view->SetUpView(addendum->awards, addendum->awardsGroupName);
  co_return;
}

}  // namespace korvel::mypage
