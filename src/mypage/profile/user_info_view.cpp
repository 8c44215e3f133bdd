/*
 * Loads the user's profile into the app-wide model and draws the user's title, badge, rank and
 * experience. FetchUserInfo replaces the app-wide user and KnownUser calls it only when there is
 * none. The free functions for title and badge are shared with other views, and the block's own
 * setters add the checks for fields a layout may leave out.
 */
#include "mypage/profile/user_info_view.h"

#include "api/api_request_manager.h"
#include "app/main_scene_model.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/progress.h"
#include "framework/shared/refusal.h"
#include "mypage/badges/badge_model.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

Task<UsersGetUserInfoResultData> FetchUserInfo() {
  const auto answer = co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersGetUserInfo));
  // This puts a new object in place, so a pointer taken earlier still leads to the previous user.
  AppModel().User = answer.result.user;
  co_return answer.result;
}

Task<std::shared_ptr<UserModel>> KnownUser() {
  if (!AppModel().User) co_await FetchUserInfo();
  co_return AppModel().User;
}

bool HasAwardTitle(const UserModel& user) { return user.master_award_id1 > 0 || user.master_award_id2 > 0; }

QString AwardTitle(const UserModel& user) {
  if (!HasAwardTitle(user)) return GetText("AwardNameIsNoName");
  // Joined without separators: "Brave", "and" and "Hero" give "BraveandHero". Spaces have to come
  // with the parts themselves.
  return user.master_award_name1 + user.master_conjunction_text + user.master_award_name2;
}

void ShowWornBadge(const UserModel& user, const Ref<Picture>& icon, const Ref<Item>& emptyMark) {
  const bool isWorn = user.master_badge_id != MyPageBadgeModel::REMOVE_BADGE_ID;
  icon->setVisible(isWorn);
  emptyMark->setVisible(!isWorn);
  if (isWorn) ShowServerPicture(icon, user.master_badge_url);
}

void MyPageUserInfoView::SetData(const UserModel& user) {
  SetAwardName(user);
  if (userName) userName->SetText(user.name.isEmpty() ? user.pseudonym : user.name);
  SetBadge(user);
  SetExperience(user);
  if (rankIcon) ShowServerPicture(rankIcon, user.rank_url);
}

void MyPageUserInfoView::SetBadge(const UserModel& user) {
  // Both fields are needed, because one of them is shown whenever the other is hidden.
  if (badgeImage && emptyBadge) ShowWornBadge(user, badgeImage, emptyBadge);
}

void MyPageUserInfoView::SetAwardName(const UserModel& user) {
  if (userAward) userAward->SetText(AwardTitle(user));
}

// A next_rank_point below 1 means there is no further rank: the remainder is hidden and the bar is
// full. Otherwise, with 150 points, a base of 100 and a next rank at 300, the text says 150 to go
// and the bar is computed from 50 out of 200.
void MyPageUserInfoView::SetExperience(const UserModel& user) {
  const qint64 now = user.now_rank_point;
  const qint64 base = user.base_rank_point;
  const qint64 next = user.next_rank_point;
  const bool isMax = next < 1;
  nowEXP->SetText(Grouped(now));
  nextEXPLabel->SetTextKey(isMax ? "UserRankIsMax" : "NextEXPLabel");
  nextEXP->SetText(isMax ? QString() : Grouped(next - now));
  nextEXP->setVisible(!isMax);
  expSlider->SetValue(100 *
                      (isMax ? 1 : Progress(static_cast<double>(now - base), static_cast<double>(next - base), 1)));
}

}  // namespace korvel::mypage
