#pragma once

#include "framework/shared/one_at_a_time.h"
#include "framework/shared/pager.h"
#include "mypage/achievements/achievement_log_view.h"
#include "mypage/achievements/achievement_popups.h"

namespace korvel::mypage {

struct AchievementListAddendum : IAddendum {
  // The first page.
  UsersGetAchievementLogsResultData result;
  // These four describe another user.
  bool isOthers = false;
  bool isOpenActivity = false;
  QString displayId;
  QString userName;
  // Runs after the user has changed the worn badge in the app-wide user.
  Action onUpdate;
};

// One group's achievements. No dialog takes it at present.
struct AchieveServiceDetailAddendum : IAddendum {
  GroupAchievement service;
  Missions missions;
  int page = 0;
  int max = 0;
  bool isOthers = false;
  QString userName;
};

// The pages of a log that have arrived, in the order they came.
struct AchievementListModel {
  // Adds a page unless its number is there already. A page that counts other pages than the last one starts the log
  // over, with that page alone.
  void SetModelData(const UsersGetAchievementLogsResultData& result);
  // Whether as many pages have arrived as the server counts.
  bool IsReachedLastPage() const { return static_cast<int>(fetchedPages.size()) >= maxPage; }
  // The largest page number that has arrived.
  int CurrentPage() const { return fetchedPages.empty() ? 0 : *fetchedPages.rbegin(); }
  // All three are null when there is none.
  std::shared_ptr<Mission> GetDataByIndex(int index) const;
  std::shared_ptr<Mission> GetDataById(int missionId) const;
  const MissionGroup* GetGroupInfoByMission(const Mission& mission) const;

  Missions missions;
  std::vector<MissionGroup> groups;
  std::set<int> fetchedPages;
  int maxPage = 0;
  int AchievedNum = 0;
};

// The user's own achievement log and badges.
class AchievementListDialogPresenter : public DialogBasePresenter<AchievementListDialogView, AchievementListAddendum> {
 public:
  static Task<AchievementListAddendum> FetchAchievementListAsync();

  Task<> Initialized() override;

 protected:
  virtual QString UserName() const;
  virtual Task<UsersGetAchievementLogsRequestData> FetchPage(int page) const;
  // None when the badges cannot be shown.
  virtual Task<std::optional<MyPageBadgeSelectAddendum>> FetchBadges() const;

 private:
  bool IsPrivate() const { return addendum->isOthers && !addendum->isOpenActivity; }
  void Show();
  void FillRow(int index, const Ref<DynamicScrollItem>& item);
  void SyncPager();
  void OnPagingAchievedList();
  Task<> LoadNextPage();
  Task<> FetchBadgeListAsync();
  void OpenAchieveDetailPopup(int achieveId);
  void OnUpdateBadge();

  AchievementListModel model_;
  Pager pager_;
  // A page counted other pages than before: the log is loaded again from its first page.
  bool startsOver_ = false;
  OneAtATime badgeLoad_;
  std::shared_ptr<MyPageBadgeListChildPresenter> badges_ = std::make_shared<MyPageBadgeListChildPresenter>();
};

// Another user's: without dates, and nothing can be worn from it.
class AchievementOthersListDialogPresenter : public AchievementListDialogPresenter {
 public:
  // None, with nothing shown, when that account is withdrawn.
  static Task<std::optional<AchievementListAddendum>> FetchAchievementListAsync(QString displayId);

 protected:
  QString ViewAddress() const override { return ClassName(AchievementOthersListDialogView::staticMetaObject); }
  QString UserName() const override { return addendum->userName; }
  Task<UsersGetAchievementLogsRequestData> FetchPage(int page) const override;
  Task<std::optional<MyPageBadgeSelectAddendum>> FetchBadges() const override;
};

}  // namespace korvel::mypage
