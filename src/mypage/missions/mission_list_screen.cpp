/*
 * Sets up two mission lists behind tabs and replays the row reveal for the page that is shown.
 * `Initialized` builds both lists empty before binding the tabs, and a later
 * `CreateMissionListView` replaces their rows.
 */
#include "mypage/missions/mission_list_screen.h"

#include "framework/shared/tabs.h"

namespace korvel::mypage {

void MyPageMissionListView::Initialized() {
  dailyList->Initialized();
  specialList->Initialized();
  // Building from nothing marks both lists as empty, so the first reveal has the empty note to
  // show.
  CreateMissionListView({}, {}, {});
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  snapScrollView->page = Special;
  BindTabs(snapScrollView, {dailyTab, specialTab}, [this](int page) {
    RevealList(rowAnimation_.Begin(), {dailyList, specialList}, page, firstAppearDelayTime);
  });
  RegisterClickListener(backButton, OnClickedBackButton);
  helpButton->Initialized(HelpType::MypageMissionList, HelpButton::Opens::Faq);
}

void MyPageMissionListView::SetData(const UserModel& user) {
  hasUser = true;
  userInfoView->SetData(user);
  nowPoint->SetText(NowPointText(user));
}

void MyPageMissionListView::CreateMissionListView(const Missions& daily, const Missions& special,
                                                  const std::function<void(int, MissionCategories)>& getAction) {
  const auto getAndFold = [this, getAction](int id, MissionCategories category) {
    // Calling an empty `std::function` throws, hence the test. The row folds away even when there
    // is no action.
    if (getAction) getAction(id, category);
    specialList->FoldAway(id);
  };
  dailyList->CreateMissionListView(daily, MissionCategories::Daily, {.getAction = getAction});
  specialList->CreateMissionListView(special, MissionCategories::Monthly, {.getAction = getAndFold});
}

}  // namespace korvel::mypage
