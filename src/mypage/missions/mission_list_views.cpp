/*
 * Builds the rows of a mission list, folds the claimed ones away and reveals the rest step by
 * step. `openRows_`, `clearMissionList_` and `isEmpty_` describe the current content, and
 * `ShowFold` turns them into visibility after each change. A reveal works the other way round:
 * `HideList` hides everything, then `ShowListSequence` brings back what `ItemsToReveal` names.
 * Both must therefore agree on what is visible in the end.
 */
#include "mypage/missions/mission_list_views.h"

#include "framework/screens/button_utility.h"
#include "framework/shared/rows.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "platform/ui/markup_color.h"

namespace korvel::mypage {

void MyPageEachMissionListView::Initialized() {
  RegisterClickListener(moreClearMissionButton, this, &MyPageEachMissionListView::OnClickedMoreButton);
  ClearContent();
}

// The row lists are emptied together with the parent, so that no removed row is shown or folded
// later. `isMoreMission` is kept, so a rebuilt list stays unfolded if it was before.
void MyPageEachMissionListView::ClearContent() {
  ClearRows(listParent);
  openRows_.clear();
  clearMissionList_.clear();
  isEmpty_ = false;
  ShowFold();
}

MyPageEachMissionListView::Row MyPageEachMissionListView::AddRow(const Mission& mission, MissionCategories category) {
  const Row row = baseView.Instantiate(listParent);
  row->Initialized();
  row->SetDataAsync(mission, category);
  return row;
}

void MyPageEachMissionListView::CreateMissionListView(const Missions& missions, MissionCategories category,
                                                      const MissionHandlers& handlers) {
  ClearContent();
  // Two passes put the open missions before the claimed ones and keep the given order within each
  // group. Claimed, open A, open B becomes A, B, claimed.
  for (const auto& mission : missions) {
    if (mission->status.get_reward) continue;
    const Row row = openRows_.emplace_back(AddRow(*mission, category));
    row->onGetButton.Subscribe(row, handlers.getAction);
    // The cast gives nothing when the row template is of another type, and such rows get no info
    // button.
    if (const auto special = row.As<MyPageSpecialMissionView>(); special && handlers.clickInfo) {
      special->RegisterOnClickInfoButton(
          [clickInfo = handlers.clickInfo, category](const auto& clicked) { clickInfo(clicked, category); }, mission);
    }
  }
  for (const auto& mission : missions) {
    // Claimed rows are built without handlers, as there is nothing left to get.
    if (mission->status.get_reward) clearMissionList_.push_back(AddRow(*mission, category));
  }
  isEmpty_ = missions.empty();
  ShowFold();
}

void MyPageEachMissionListView::CreateGroupListView(const std::vector<GroupAchievement>& groups,
                                                    MissionCategories category, const MissionHandlers& handlers) {
  ClearContent();
  // The row template must be a group row here. Groups are never put among the claimed rows, so the
  // show-more button stays hidden.
  AddRows(listParent, baseView.As<MyPageGroupMissionView>(), groups, [&](const auto& row, const auto& group) {
    row->Initialized();
    row->SetDataAsync(group, category);
    row->RegisterOnClickInfoButton(handlers.clickGroup, group);
    openRows_.push_back(row);
  });
  isEmpty_ = groups.empty();
  ShowFold();
}

void MyPageEachMissionListView::FoldAway(int id) {
  const auto row = std::ranges::find(openRows_, id, [](const Row& open) { return open->id; });
  // An unknown id, or one whose row is already folded, changes nothing.
  if (row == openRows_.end()) return;
  // The row is copied to the claimed list before `erase` invalidates the iterator. Moving it last
  // among its siblings keeps the screen in the order of `clearMissionList_`.
  SetAsLastSibling(clearMissionList_.emplace_back(*row));
  openRows_.erase(row);
  ShowFold();
}

void MyPageEachMissionListView::OnClickedMoreButton() {
  isMoreMission = !isMoreMission;
  ShowFold();
}

void MyPageEachMissionListView::ShowFold() {
  moreClearMissionButtonLabel->SetTextKey(isMoreMission ? "MoreMissionLabelHide" : "MoreMissionLabel");
  moreClearMissionButton->setVisible(!clearMissionList_.empty());
  for (const Row& row : clearMissionList_) row->setVisible(isMoreMission);
  // `isEmpty_` tells whether the list was built from nothing, so folding away the last open row
  // does not bring up the note.
  emptyNote->setVisible(isEmpty_);
}

void MyPageEachMissionListView::HideList() {
  for (const Ref<Item>& row : Children(listParent)) row->setVisible(false);
  moreClearMissionButton->setVisible(false);
  emptyNote->setVisible(false);
}

// Lists the items in the order of their appearance. Three open and two claimed missions give four
// items when folded, the button being the last, and six when unfolded.
std::vector<Ref<Item>> MyPageEachMissionListView::ItemsToReveal() const {
  if (isEmpty_) return {emptyNote};
  std::vector<Ref<Item>> items(openRows_.begin(), openRows_.end());
  if (isMoreMission) items.insert(items.end(), clearMissionList_.begin(), clearMissionList_.end());
  if (!clearMissionList_.empty()) items.push_back(moreClearMissionButton);
  return items;
}

Task<> MyPageEachMissionListView::ShowListSequence(Owner source) {
  // Asked afresh at each step, since the list may be rebuilt or folded during a pause.
  for (int shown = 0; source.Alive(); ++shown) {
    const auto items = ItemsToReveal();
    if (shown >= std::ssize(items)) co_return;
    items[shown]->setVisible(true);
    // Only the first `fadeEnabledItemNum` items are followed by a pause. With 9 and 0.3 seconds
    // the tenth appears after 2.7 seconds, and the rest follow it at once.
    if (shown < fadeEnabledItemNum) co_await Delay(source, fadeInSpan * 1000);
  }
}

// The lists are taken by value because the coroutine still needs them after its pause. An index
// outside them throws in `at`.
Task<> RevealList(Owner source, std::vector<Ref<MyPageEachMissionListView>> lists, int index, qreal delay) {
  const auto shown = lists.at(index);
  shown->HideList();
  co_await Delay(source, delay * 1000);
  for (const auto& list : lists) {
    // The other lists keep their rows during the delay, so the page being left does not go blank
    // while the pager still moves.
    if (list != shown) list->HideList();
  }
  co_await shown->ShowListSequence(source);
}

QString NowPointText(const UserModel& user) {
  const DateTime today = WallClock::Today();
  return GetText("NowPointLabel", today.Year(), today.Month(), today.Day()) + Grouped(user.free_coin);
}

void MyPageQUOVLinkBlockView::Initialized() {
  // Gives both texts a valid number until `SetUpView` brings a real bonus.
  ShowBonus(1);
  RegisterClickListener(linkYetButton, OnClickedlinkButtonAction);
}

void MyPageQUOVLinkBlockView::SetUpView(bool linked, int bonus) {
  linkYetGroup->setVisible(!linked);
  linkDoneGroup->setVisible(linked);
  // A linked account has nothing more to link, so the subscribers are dropped. Later calls with
  // `linked` false do not bring them back.
  if (linked) OnClickedlinkButtonAction.Clear();
  if (bonus >= 1) ShowBonus(bonus);
}

void MyPageQUOVLinkBlockView::ShowBonus(int bonus) {
  linkYetLabel->SetText(GetText("Mission-QUOV-LinkYet-Message-Format", bonus, HexRgba(linkDoneBonusColor)));
  linkDoneIconLabel->SetText(GetText("Mission-QUOV-LinkDone-BonusMessage-Format", bonus));
}

}  // namespace korvel::mypage
