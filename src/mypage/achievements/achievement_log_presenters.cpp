#include "mypage/achievements/achievement_log_presenters.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "mypage/find_by.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

constexpr int kWithdrawn = ApiResultStatus::WITHDRAWAL_OTHER_ACCOUNT;

Task<UsersGetAchievementLogsRequestData> RequestLogs(IFormData body = {}) {
  return Api().Request<UsersGetAchievementLogsRequestData>(ApiPaths::UsersGetAchievementLogs, std::move(body));
}

void ShowWithdrawnMessage() { OpenMessageDialog({.content = GetText("CommonErrorMessage")}); }

// A later page of another user's log. Their account may have gone meanwhile: then the same plain message as when the
// log is opened, and `Refused` ends the paging.
Task<UsersGetAchievementLogsRequestData> RequestOthersPage(int page, QString displayId) {
  auto answer = co_await RequestLogs(UsersGetSpecifiedAchievementLogsFormData{.Page = page, .DisplayId = displayId});
  if (answer.result_status == kWithdrawn) {
    ShowWithdrawnMessage();
    throw Refused(kWithdrawn);
  }
  co_return answer;
}

}  // namespace

Task<> OpenAchievementListDialog(Action onUpdate) {
  auto addendum = co_await AchievementListDialogPresenter::FetchAchievementListAsync();
  addendum.onUpdate = std::move(onUpdate);
  co_await DialogManager::ChangeScreen<AchievementListDialogPresenter>(std::move(addendum));
}

Task<bool> OpenAchievementOthersListDialog(QString displayId, QString userName, bool isOpenActivity) {
  auto addendum = co_await AchievementOthersListDialogPresenter::FetchAchievementListAsync(displayId);
  if (!addendum) co_return false;
  addendum->isOpenActivity = isOpenActivity;
  addendum->displayId = displayId;
  addendum->userName = userName;
  co_await DialogManager::ChangeScreen<AchievementOthersListDialogPresenter>(std::move(*addendum));
  co_return true;
}

void AchievementListModel::SetModelData(const UsersGetAchievementLogsResultData& result) {
  if (result.max != maxPage) *this = {};
  if (!fetchedPages.insert(result.page).second) return;
  missions.insert(missions.end(), result.missions.begin(), result.missions.end());
  groups.insert(groups.end(), result.groups.begin(), result.groups.end());
  maxPage = result.max;
  AchievedNum = result.clear_mission_num;
}

std::shared_ptr<Mission> AchievementListModel::GetDataByIndex(int index) const {
  return index >= 0 && index < static_cast<int>(missions.size()) ? missions[index] : nullptr;
}

std::shared_ptr<Mission> AchievementListModel::GetDataById(int missionId) const {
  const auto* mission = FindBy(missions, &Mission::mission_id, missionId);
  return mission ? *mission : nullptr;
}

const MissionGroup* AchievementListModel::GetGroupInfoByMission(const Mission& mission) const {
  return FindBy(groups, &MissionGroup::id, mission.group_id);
}

Task<AchievementListAddendum> AchievementListDialogPresenter::FetchAchievementListAsync() {
  const auto answer = co_await Accepted(RequestLogs());
  co_return AchievementListAddendum{.result = answer.result};
}

Task<> AchievementListDialogPresenter::Initialized() {
  using Self = AchievementListDialogPresenter;
  const auto list = view->pages->achievedList;
  list->OnUpdateItemEvent.Subscribe(this, &Self::FillRow);
  if (!IsPrivate()) list->OnReachedThresholdEvent.Subscribe(this, &Self::OnPagingAchievedList);
  view->OnClickedTabBadgesListEvent = [this] { return FetchBadgeListAsync(); };
  view->helpButton->Initialized(HelpType::MyPageHelp);
  badges_->SetView(view->pages->childListView);

  model_.SetModelData(addendum->result);
  SyncPager();
  Show();
  list->Initialized();
  co_return;
}

QString AchievementListDialogPresenter::UserName() const {
  const UserModel& user = AppModel().ShownUser();
  return user.name.isEmpty() ? user.pseudonym : user.name;
}

Task<UsersGetAchievementLogsRequestData> AchievementListDialogPresenter::FetchPage(int page) const {
  return RequestLogs(UsersGetAchievementLogsFormData{.Page = page});
}

Task<std::optional<MyPageBadgeSelectAddendum>> AchievementListDialogPresenter::FetchBadges() const {
  auto badges = co_await MyPageBadgeListChildPresenter::FetchBadgeListAsync();
  badges.onUpdate = addendum->onUpdate;
  co_return badges;
}

void AchievementListDialogPresenter::Show() {
  view->SetUpView(UserName(), model_.AchievedNum, static_cast<int>(model_.missions.size()), IsPrivate());
}

void AchievementListDialogPresenter::FillRow(int index, const Ref<DynamicScrollItem>& item) {
  const auto row = item.As<AchievementAchievedListItem>();
  const auto mission = model_.GetDataByIndex(index);
  if (!mission) return;
  row->SetUpView(*mission, model_.GetGroupInfoByMission(*mission), addendum->isOthers);
  row->OnClickedButtonEvent.Clear();
  row->OnClickedButtonEvent.Subscribe(this, &AchievementListDialogPresenter::OpenAchieveDetailPopup);
}

// The pager asks for the page after the largest that has arrived, until as many have arrived as the server counts.
void AchievementListDialogPresenter::SyncPager() {
  const int page = model_.CurrentPage();
  pager_.Reset(page, model_.IsReachedLastPage() ? page : Pager::kUnknown);
}

void AchievementListDialogPresenter::OnPagingAchievedList() {
  if (pager_.HasMore() && !pager_.Busy()) LoadNextPage();
}

Task<> AchievementListDialogPresenter::LoadNextPage() {
  UsersGetAchievementLogsRequestData answer;
  try {
    answer = co_await pager_.Next(view->pages->achievedList->scrollRect, [this](int page) { return FetchPage(page); });
  } catch (const Refused& refusal) {
    if (refusal.status == kWithdrawn) pager_.Finish();
    throw;
  }
  if (std::exchange(startsOver_, false)) {
    model_ = {};
  } else if (answer.result.max != model_.maxPage) {
    // Rows have shifted between the pages, so the log starts over from its first page.
    startsOver_ = true;
    pager_.Reset();
    co_return co_await LoadNextPage();
  }
  model_.SetModelData(answer.result);
  SyncPager();
  Show();
}

// The view turns to the badges once this has ended, whether they came or not.
Task<> AchievementListDialogPresenter::FetchBadgeListAsync() {
  if (badges_->IsInitialized()) co_return;
  const auto turn = badgeLoad_.Enter();
  if (const auto badges = co_await FetchBadges()) {
    badges_->Initialized(*badges);
  } else {
    ShowError({}, GetText("CommonErrorMessage"));
  }
}

void AchievementListDialogPresenter::OpenAchieveDetailPopup(int achieveId) {
  const auto mission = model_.GetDataById(achieveId);
  if (!mission) return;
  const MissionGroup* group = model_.GetGroupInfoByMission(*mission);
  AchievementDetailAddendum detail{.mission = mission,
                                   .groupInfo = group ? GroupInfo(*group) : GroupInfo(),
                                   .equippedBadge = AppModel().LoggedInUser().master_badge_id,
                                   .isOthers = addendum->isOthers};
  if (!addendum->isOthers) {
    detail.onUpdateBadge = [self = Shared(this)] { self->OnUpdateBadge(); };
    detail.quovBonusPoint = addendum->result.bonus_point;
  }
  DialogManager::ChangeScreen<AchievementAchieveDetailPopupPresenter>(std::move(detail));
}

void AchievementListDialogPresenter::OnUpdateBadge() {
  badges_->UpdateModel(AppModel().LoggedInUser().master_badge_id);
  Invoke(addendum->onUpdate);
}

Task<std::optional<AchievementListAddendum>> AchievementOthersListDialogPresenter::FetchAchievementListAsync(
    QString displayId) {
  const auto answer = co_await RequestLogs(UsersGetSpecifiedAchievementLogsFormData{.DisplayId = displayId});
  if (answer.result_status == kWithdrawn) co_return std::nullopt;
  RequireAccepted(answer.result_status);
  co_return AchievementListAddendum{.result = answer.result, .isOthers = true};
}

Task<UsersGetAchievementLogsRequestData> AchievementOthersListDialogPresenter::FetchPage(int page) const {
  return RequestOthersPage(page, addendum->displayId);
}

Task<std::optional<MyPageBadgeSelectAddendum>> AchievementOthersListDialogPresenter::FetchBadges() const {
  return MyPageBadgeListChildPresenter::FetchSpecifiedUsersBadgeListAsync(addendum->displayId);
}

}  // namespace korvel::mypage
