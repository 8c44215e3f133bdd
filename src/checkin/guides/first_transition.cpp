/*
 * Runs the introduction to check-ins and the request for consent that follows it. The view turns
 * its buttons and the pager's closing swipe into one event, on which the presenter records the
 * introduction as seen, opens the consent dialog and closes itself. The consent dialog stores an
 * agreement only when the agree button is pressed.
 */
#include "checkin/guides/first_transition.h"

#include "api/settings_store.h"
#include "app/main_scene_presenter.h"

namespace korvel::checkin {
namespace {

// Pages count from 0, so this makes three.
constexpr int kLastPage = 2;

}  // namespace

void CheckinFirstTransitionView::Initialized() {
  snapScrollView->maxPage = kLastPage;
  snapScrollView->isSinglePage = true;
  snapScrollView->OnPageChanged.Subscribe(this, &CheckinFirstTransitionView::OnIndicatorUpdate);
  snapScrollView->OnPageClose.Forward(this, OnSkipButrton);
  snapScrollView->RefreshPage(true);
  skipButton->label->SetTextKey("StartOpeningNextButton");
  RegisterClickListener(rightButton, [this] { snapScrollView->RightMovePage(); });
  RegisterClickListener(skipButton, OnSkipButrton);
  barScale = Main().GetNavigationsScale();
}

// Pages 0 and 1 offer the right button and a skip label; page 2 hides the button and changes the
// label, while the skip button's action stays the same.
void CheckinFirstTransitionView::OnIndicatorUpdate() {
  page = snapScrollView->page;
  rightButton->setVisible(page != kLastPage);
  skipButton->label->SetTextKey(page == kLastPage ? "StartOpeningNextButton" : "StartOpeningSkipButton");
}

Task<> CheckinFirstTransitionPresenter::Initialized() {
  view->OnSkipButrton.Subscribe(this, &CheckinFirstTransitionPresenter::EndFirstDescription);
  co_return;
}

void CheckinFirstTransitionPresenter::EndFirstDescription() const {
  SettingsStore::SetFirstDescription(true, FirstDescriptionTypes::Checkin);
  DialogManager::ChangeScreen<PositionAgreeDialogPresenter>();
  view->Close();
}

void PositionAgreeDialogView::Initialized() {
  CloseOnClick(closeButton);
  RegisterClickListener(agreeButton, OnClickAgree);
}

Task<> PositionAgreeDialogPresenter::Initialized() {
  view->OnClickAgree.Subscribe(this, &PositionAgreeDialogPresenter::OnAgree);
  // This runs after a refusal as well, so the callback cannot take closing as consent.
  view->OnClose.Subscribe(view, addendum->Callback);
  co_return;
}

void PositionAgreeDialogPresenter::OnAgree() const {
  // Stored before closing, so that the callback on close already finds the agreement.
  SettingsStore::SetAgreement(true, SettingsStore::AgreementTypes::Position);
  view->Close();
}

}  // namespace korvel::checkin
