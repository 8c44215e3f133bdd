/*
 * Keeps the pager, its tabs, the fading header parts and the row reveals in step with one page
 * number. The lists are filled first, then `OpenOnTab` binds the tabs, and from then on a page
 * change arrives in `OnMissionTabChanged`, which starts the reveal and raises the event. A group's
 * page is the exception: `SetGroupDetailPage` fills it, turns to it and starts its reveal itself.
 * All reveals take their owner from the one `rowAnimation_`.
 */
#include "mypage/missions/game_point_view.h"

#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

// A count of 0 hides the whole holder, though its text is still set to "0".
void ShowCount(const Ref<Item>& holder, const Ref<Label>& text, int count) {
  holder->setVisible(count > 0);
  text->SetText(ToText(count));
}

void Fade(const Ref<Animator>& animator, bool isShown) { animator->Play(isShown ? "FadeIn" : "FadeOut"); }

}  // namespace

void MyPageGamePointView::Initialized() {
  for (const auto& list : Lists()) list->Initialized();
  linkQUOVGroup->Initialized();
  SetReceiveAllButtonInteract(false);
  footer->SetActiveCloseButton(false);
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  snapScrollView->tween.duration = snapPageMoveTime;
  // A group's page is out of a swipe's reach once the pager has left it.
  snapScrollView->OnTweenEnd.Subscribe(this, [this] {
    // `maxPage` is an exclusive bound: 3 leaves pages 0 to 2 within reach. It is lowered only when
    // the movement has ended, and not while the group's page is the current one.
    if (!IsGroupDetailPage()) snapScrollView->maxPage = GroupDetail;
  });
}

void MyPageGamePointView::OpenOnTab(int page) {
  // The page is set before the tabs are bound, so that they start from it. 2 stays the achievement
  // page, while 3 or -1 becomes the monthly one.
  snapScrollView->page = page >= Daily && page <= Achievement ? page : Monthly;
  BindTabs(snapScrollView, {dailyTab, monthlyTab, achievementTab}, [this](int shown) { OnMissionTabChanged(shown); });
}

std::vector<Ref<MyPageEachMissionListView>> MyPageGamePointView::Lists() const {
  return {dailyList, monthlyList, achievementList, groupDetailList};
}

void MyPageGamePointView::SetUserData(const UserModel& user) {
  userInfoView->SetData(user);
  nowPoint->SetText(NowPointText(user));
}

void MyPageGamePointView::SetMonthlyMissionsBadge(int count) { ShowCount(badgeHolder, badgeText, count); }

void MyPageGamePointView::SetAchieveMissionsBadge(int count) { ShowCount(badgeHolderAchieve, badgeTextAchieve, count); }

void MyPageGamePointView::CreateDailyMissionListView(const Missions& missions, const MissionHandlers& handlers) {
  // Only the get action is handed on. With `clickInfo` empty, the list registers no info button
  // for the daily rows.
  dailyList->CreateMissionListView(missions, MissionCategories::Daily, {.getAction = handlers.getAction});
}

void MyPageGamePointView::CreateMonthlyMissionListView(const Missions& missions, const MissionHandlers& handlers) {
  monthlyList->CreateMissionListView(missions, MissionCategories::Monthly, handlers);
}

void MyPageGamePointView::CreateGroupMissionListView(const std::vector<GroupAchievement>& groups,
                                                     const MissionHandlers& handlers) {
  achievementList->CreateGroupListView(groups, MissionCategories::NoCategory, handlers);
}

void MyPageGamePointView::SetGroupDetailPage(const GroupAchievement& group, const Missions& missions,
                                             const MissionHandlers& handlers) {
  groupInfoGroupName->SetText(group.name);
  groupInfoProgress->SetText(GetText("GroupMissionProgressFormat", group.progress_now, group.progress_max));
  groupDetailList->CreateMissionListView(missions, MissionCategories::Achievement, handlers);
  // The bound has to grow to 4 before the turn, or page 3 would lie outside the pager's range.
  snapScrollView->maxPage = GroupDetail + 1;
  TurnTo(GroupDetail);
  // Needed here because `OnMissionTabChanged` returns early for this page and starts no reveal.
  StartRowAnimation(GroupDetail);
  groupInfoAnimator->Play("FadeIn", 0, [this] {
    // The user may have gone back before the fade ends, and the button must not reappear on a
    // tab's page.
    if (IsGroupDetailPage()) footer->SetActiveCloseButton(true);
  });
}

void MyPageGamePointView::ClearContent(MissionCategories category) {
  if (category == MissionCategories::Daily) dailyList->ClearContent();
  if (category == MissionCategories::Monthly) monthlyList->ClearContent();
  // The achievement category owns two lists, the groups and the missions of the opened group. A
  // category without a list clears nothing.
  if (category != MissionCategories::Achievement) return;
  achievementList->ClearContent();
  groupDetailList->ClearContent();
}

void MyPageGamePointView::ClearAllContent() {
  for (const auto& list : Lists()) list->ClearContent();
}

void MyPageGamePointView::TurnTo(MissionPages page) {
  snapScrollView->page = page;
  snapScrollView->RefreshPage(true);
}

void MyPageGamePointView::OnMissionTabChanged(int page) {
  if (page == GroupDetail) {
    // The group's page has no tab of its own, so the achievement tab stays marked. No event is
    // raised for it either.
    achievementTab->selected = true;
    return;
  }
  footer->SetActiveCloseButton(false);
  StartRowAnimation(page);
  // Categories are numbered one above the pages, so page 0 becomes category value 1. Reordering
  // either enum breaks this cast.
  OnChangeArchevementTab.Raise(static_cast<MissionCategories>(page + 1));
}

void MyPageGamePointView::StartRowAnimation(int page) {
  MoveScrollContentTop();
  Fade(resetDescriptionAnimator, page == Daily);
  // True for pages 0 and 1, so the link block goes away on the achievement and group pages.
  Fade(linkQUOVGroupAnimator, page <= Monthly);
  Fade(groupInfoAnimator, page == GroupDetail);
  RevealList(rowAnimation_.Begin(), Lists(), page, itemAppearDelayTime);
}

void MyPageGamePointView::MoveScrollContentTop() {
  // Content that has not been scrolled past the tabs' resting place stays put. Further down, the
  // movement is stopped first so that it cannot carry the content away from the new offset.
  if (scrollViewMainBody->Offset().y() <= originHeaderPos->y()) return;
  scrollViewMainBody->StopMovement();
  scrollViewMainBody->SetOffset({0, originHeaderPos->y()});
}

}  // namespace korvel::mypage
