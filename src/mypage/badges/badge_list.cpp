/*
 * Shows a grid of badges and lets the user wear one of them. A click on a cell goes from the cell
 * to the child view, which marks it, and on to the child presenter, which stores the pick and has
 * the view show its details. The equip button then sends the stored pick, and only an accepted
 * answer changes the logged-in user, the model and the view. The presenter needs its view before
 * its data, and the dialog at the end wires it up in that order.
 */
#include "mypage/badges/badge_list.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "api/records/users.h"
#include "app/main_scene_model.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"

namespace korvel::mypage {
namespace {

// Passes on the badge's URL only when the icon is shown, so a hidden icon does not hold the
// picture of a badge still to be achieved.
void ShowBadge(const Ref<Picture>& icon, const MyPageBadgeModel& badge, bool isShown) {
  icon->setVisible(isShown);
  ShowServerPicture(icon, isShown ? badge.BadgeUrl : QString());
}

}  // namespace

void MyPageBadgeSelectListItem::Initialized(const MyPageBadgeModel& badge) {
  id_ = badge.BadgeId;
  // Has to be known before `SetSelected` runs, which uses it to leave the remove entry unmarked.
  isRemoveChoice = badge.IsRemoveBadge();
  ShowBadge(badgeIcon, badge, badge.BadgeAchieved);
  RegisterClickListener(button, OnClickButton, id_);
}

void MyPageBadgeSelectListItem::SetSelected(bool isSelected) {
  selected = isSelected && !isRemoveChoice;
  // The marked cell takes no further clicks. The remove entry stays clickable even when it is the
  // current choice, since `selected` is false for it.
  button->interactable = !selected;
}

void MyPageBadgeListChildView::Initialized() {
  equipButton->interactable = false;
  RegisterClickListener(equipButton, OnClickedSetButtonEvent);
}

void MyPageBadgeListChildView::SetUpView(const MyPageBadgeListModel& model) {
  const auto bind = [this](const Ref<MyPageBadgeSelectListItem>& cell, const MyPageBadgeModel& badge) {
    cell->Initialized(badge);
    cell->OnClickButton.Subscribe(this, &MyPageBadgeListChildView::OnSelectedBadge);
  };
  // The cells must be stored before `ShowEquipped`, whose marking goes through `cells_`.
  cells_ = FillRows(list, cellTemplate, model.Badges, bind, listIsEmpty);
  ShowEquipped(model);
}

void MyPageBadgeListChildView::UpdateViewSelectBadgeInfos(const MyPageBadgeModel& badge, int equippedId) {
  ShowBadge(selectedIcon, badge, badge.BadgeAchieved);
  // The key is set for an achieved badge as well; there the icon is visible and this label is not
  // needed.
  selectedState->SetTextKey(badge.IsRemoveBadge() ? "EditBadgeLabel-BadgeState-Nothing"
                                                  : "EditBadgeLabel-BadgeState-NotAchieved");
  requirement->SetText(badge.MissionName);
  groupName->SetText(badge.GroupName);
  guidance->setVisible(false);
  // With badge 5 worn, picking 5 leaves the button off, picking an achieved 7 turns it on, and
  // picking the remove entry turns it on too.
  equipButton->interactable = !isOthers && badge.CanReplace(equippedId);
}

void MyPageBadgeListChildView::UpdateViewEquipBadge(const MyPageBadgeListModel& model) {
  ShowEquipped(model);
  // An empty badge has the remove id, the same as the id passed as worn, so `CanReplace` is false
  // and the button goes off until the next pick.
  UpdateViewSelectBadgeInfos({}, MyPageBadgeModel::REMOVE_BADGE_ID);
}

void MyPageBadgeListChildView::OnSelectedBadge(int id) {
  // Marks the cell before raising the event, so the mark moves even if the presenter finds no such
  // badge.
  Mark(id);
  OnSelectedBadgeEvent.Raise(id);
}

void MyPageBadgeListChildView::ShowEquipped(const MyPageBadgeListModel& model) {
  const MyPageBadgeModel* worn = model.GetDataById(model.EquippedBadge);
  // `worn` is null when the list lacks the worn id, as with the remove id in another user's list,
  // which has no remove entry. The icon is hidden then, just as it is when the remove entry is
  // worn.
  ShowBadge(equippedIcon, worn ? *worn : MyPageBadgeModel(), worn && !worn->IsRemoveBadge());
  Mark(model.EquippedBadge);
}

void MyPageBadgeListChildView::Mark(int id) {
  for (const auto& cell : cells_) cell->SetSelected(cell->CompareId(id));
}

Task<MyPageBadgeSelectAddendum> MyPageBadgeListChildPresenter::FetchBadgeListAsync() {
  const auto answer = co_await Accepted(Api().Request<UsersGetBadgesRequestData>(ApiPaths::UsersGetBadges));
  // The worn badge comes from the logged-in user's record, not from the answer.
  co_return MyPageBadgeSelectAddendum{.result = answer.result,
                                      .equippedBadge = AppModel().LoggedInUser().master_badge_id};
}

Task<std::optional<MyPageBadgeSelectAddendum>> MyPageBadgeListChildPresenter::FetchSpecifiedUsersBadgeListAsync(
    QString displayId) {
  const auto answer = co_await Api().Request<UsersGetBadgesRequestData>(
      ApiPaths::UsersGetBadges, UsersGetSpecifiedUserFormData{.DisplayId = displayId});
  // Has to come before `RequireAccepted`, so that a withdrawn account ends in an empty result and
  // is not handled as a refusal.
  if (answer.result_status == ApiResultStatus::WITHDRAWAL_OTHER_ACCOUNT) co_return std::nullopt;
  RequireAccepted(answer.result_status);
  co_return MyPageBadgeSelectAddendum{.result = answer.result, .isOthers = true};
}

void MyPageBadgeListChildPresenter::SetView(const Ref<MyPageBadgeListChildView>& view) {
  view_ = view;
  view_->Initialized();
}

void MyPageBadgeListChildPresenter::Initialized(const MyPageBadgeSelectAddendum& addendum) {
  // The view is tested first, so a call without one does not use up the single initialization.
  if (!view_ || std::exchange(isInitialized_, true)) return;
  // Set before `SetUpView`, which shows and marks the worn badge from the model.
  model_.EquippedBadge = addendum.equippedBadge;
  model_.SetModelData(addendum.result, addendum.isOthers);
  // Replaces whatever was in `OnUpdateEvent`, so a caller that sets it directly must do so after
  // this call.
  OnUpdateEvent = addendum.onUpdate;
  view_->isOthers = addendum.isOthers;
  view_->SetUpView(model_);
  view_->OnSelectedBadgeEvent.Subscribe(this, &MyPageBadgeListChildPresenter::OnSelectedBadge);
  view_->OnClickedSetButtonEvent.Subscribe(this, &MyPageBadgeListChildPresenter::OnSetBadge);
}

void MyPageBadgeListChildPresenter::UpdateModel(int equippedId) {
  model_.EquippedBadge = equippedId;
  view_->UpdateViewEquipBadge(model_);
}

void MyPageBadgeListChildPresenter::OnSelectedBadge(int id) {
  const MyPageBadgeModel* badge = model_.GetDataById(id);
  if (!badge) return;
  model_.SelectedBadge = *badge;
  view_->UpdateViewSelectBadgeInfos(*badge, model_.EquippedBadge);
}

Task<> MyPageBadgeListChildPresenter::OnSetBadge() {
  // A copy, because another badge may be picked while the request is under way; what is stored
  // afterwards is then still the badge that was sent.
  const auto badge = model_.SelectedBadge;
  // Repeats the rule behind the equip button, since the stored pick outlasts a change of the worn
  // badge through `UpdateModel`. The remove entry passes too, and is sent as id -1.
  if (!badge || !badge->CanReplace(model_.EquippedBadge)) co_return;
  co_await Accepted(Api().Request<UsersGetUserInfoRequestData>(ApiPaths::UsersSetBadge,
                                                               UsersSetBadgeFormData{.badgeId = badge->BadgeId}));
  UserModel& user = AppModel().LoggedInUser();
  user.master_badge_id = badge->BadgeId;
  user.master_badge_name = badge->BadgeName;
  user.master_badge_url = badge->BadgeUrl;
  if (view_) UpdateModel(badge->BadgeId);
  // Runs once the user's record holds the new badge, so the callback can read it from there.
  Invoke(OnUpdateEvent);
  Invoke(ParentClose);
}

Task<> MyPageBadgeSelectDialogPresenter::FetchAndOpen(Action onUpdate) {
  auto fetched = co_await MyPageBadgeListChildPresenter::FetchBadgeListAsync();
  fetched.onUpdate = std::move(onUpdate);
  co_await DialogManager::ChangeScreen<MyPageBadgeSelectDialogPresenter>(std::move(fetched));
}

Task<> MyPageBadgeSelectDialogPresenter::Initialized() {
  view->helpButton->Initialized(HelpType::MyPageHelp, HelpButton::Opens::Faq);
  childPresenter_->SetView(view->childListView);
  childPresenter_->Initialized(*addendum);
  // Captures the view itself and not the presenter, as closing needs nothing else.
  childPresenter_->ParentClose = [dialog = view] { dialog->Close(); };
  co_return;
}

}  // namespace korvel::mypage
