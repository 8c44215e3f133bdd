/*
 * Shows the title editor and saves its result. The presenter owns the model, and clicks reach it
 * as events of the view. Each one changes the model first and then redraws from it: the whole list
 * for another slot, only marks, tabs and set button for a choice. Saving sends all three slots to
 * the server and updates the logged-in user after the answer.
 */
#include "mypage/titles/title_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {

void MyPageAnotherNameButtonView::Initialized(const MyPageAwardModel& award) {
  // Set before the listener is registered, since the click passes on this id; `Select` compares
  // with it later.
  id_ = award.AwardId;
  isRemoveChoice = award.ForRemoveData();
  // The remove choice has no name of its own, so a fixed caption takes its place.
  button->label->SetText(isRemoveChoice ? GetText("EditAwardLabel-AwardState-Nothing") : award.AwardName);
  RegisterClickListener(button, OnClickButton, id_);
}

void MyPageAnotherNameDialogView::Initialized() {
  helpButton->Initialized(HelpType::MyPageHelp, HelpButton::Opens::Faq);
  for (const TitleSlot slot : kTitleSlots) RegisterClickListener(Tab(slot), OnSelectedTabEvent, slot);
  RegisterClickListener(equipSelectAwardButton, OnClickedSetButtonEvent);
}

void MyPageAnotherNameDialogView::SetUpView(const MyPageAnotherNameModel& model) {
  // Prepares one row and forwards its clicks to the view's own event, so the presenter subscribes
  // once and not to every row.
  const auto bind = [this](const Ref<MyPageAnotherNameButtonView>& choice, const MyPageAwardModel& award) {
    choice->Initialized(award);
    choice->OnClickButton.Forward(this, OnSelectedAwardEvent);
  };
  choices_ = FillRows(list, originChoice, model.Choices(model.EditSlot), bind);
  listIsEmpty->setVisible(choices_.empty());
  // The rows may now belong to another slot, so the list starts at the top again.
  scrollRect->SetOffset({});
  UpdateSelectAward(model);
}

// Leaves the rows in place, so a choice does not move the list under the user's finger.
void MyPageAnotherNameDialogView::UpdateSelectAward(const MyPageAnotherNameModel& model) {
  for (const auto& choice : choices_) choice->Select(model.SelectedId(model.EditSlot));
  for (const TitleSlot slot : kTitleSlots) {
    Tab(slot)->selected = slot == model.EditSlot;
    SetTabText(slot, model.Selected(slot));
  }
  // Needs a difference from the worn title and a permitted combination. Returning to the worn
  // award disables the button again.
  equipSelectAwardButton->interactable = model.IsModify() && model.IsValid();
}

Ref<LabelButton> MyPageAnotherNameDialogView::Tab(TitleSlot slot) const {
  // The order must match `TitleSlot`, whose value is the index. `kCaptions` below depends on the
  // same order.
  return std::array{tabAward1Button, tabAwardConnectorButton, tabAward2Button}[static_cast<size_t>(slot)];
}

void MyPageAnotherNameDialogView::SetTabText(TitleSlot slot, const MyPageAwardModel& choice) const {
  static constexpr std::array kCaptions{"EditAwardLabel-Tab-Award1Label", "EditAwardLabel-Tab-AwardConnectorLabel",
                                        "EditAwardLabel-Tab-Award2Label"};
  // An empty slot shows its muted caption where the award's name would be.
  Tab(slot)->muted = choice.ForRemoveData();
  Tab(slot)->label->SetText(choice.ForRemoveData() ? GetText(kCaptions[static_cast<size_t>(slot)]) : choice.AwardName);
}

Task<MyPageAnotherNameAddendum> MyPageAnotherNameDialogPresenter::FetchAnotherNameListAsync() {
  const auto answer = co_await Accepted(Api().Request<UsersGetAwardsRequestData>(ApiPaths::UsersGetAwards));
  // Read after the wait, so the worn ids are those at the time of the answer.
  const UserModel& user = AppModel().LoggedInUser();
  // Filled by position: both award ids come before the connector's, unlike the order of
  // `TitleSlot`.
  co_return MyPageAnotherNameAddendum{
      {}, answer.result, user.master_award_id1, user.master_award_id2, user.master_conjunction_id, {}};
}

Task<> MyPageAnotherNameDialogPresenter::FetchAndOpen(Action onUpdate) {
  auto fetched = co_await FetchAnotherNameListAsync();
  fetched.onUpdate = std::move(onUpdate);
  co_await DialogManager::ChangeScreen<MyPageAnotherNameDialogPresenter>(std::move(fetched));
}

Task<> MyPageAnotherNameDialogPresenter::Initialized() {
  model_ = MyPageAnotherNameModel(*addendum);
  view->SetUpView(model_);
  view->OnSelectedTabEvent.Subscribe(this, &MyPageAnotherNameDialogPresenter::OnSelectedTab);
  view->OnSelectedAwardEvent.Subscribe(this, &MyPageAnotherNameDialogPresenter::OnSelectedAward);
  view->OnClickedSetButtonEvent.Subscribe(this, &MyPageAnotherNameDialogPresenter::OnClickedSetButton);
  co_return;
}

void MyPageAnotherNameDialogPresenter::OnSelectedTab(TitleSlot slot) {
  // `exchange` yields the previous slot, so a click on the current tab keeps the list and its
  // scroll position.
  if (std::exchange(model_.EditSlot, slot) != slot) view->SetUpView(model_);
}

void MyPageAnotherNameDialogPresenter::OnSelectedAward(int id) {
  model_.Choose(id);
  view->UpdateSelectAward(model_);
}

Task<> MyPageAnotherNameDialogPresenter::OnClickedSetButton() {
  // `SelectedId` falls back to what is worn, so untouched slots are sent with their present ids
  // and empty ones as -1.
  const UsersSetAwardsFormData form{.awardId1 = model_.SelectedId(TitleSlot::Award1),
                                    .awardId2 = model_.SelectedId(TitleSlot::Award2),
                                    .awardIdConjunction = model_.SelectedId(TitleSlot::Connector)};
  co_await Accepted(Api().Request(ApiPaths::UsersSetAwards, form));
  // The order matters: the user is changed only after the server's answer, and before `onUpdate`,
  // so that the callback finds the new title.
  model_.ApplyTo(AppModel().LoggedInUser());
  Invoke(addendum->onUpdate);
  view->Close();
}

}  // namespace korvel::mypage
