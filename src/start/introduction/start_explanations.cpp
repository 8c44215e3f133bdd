/*
 * Binds the introduction screens: each view turns its buttons into events, and the two presenters
 * answer those events by asking `Main` for the next step of the first run.
 */
#include "start/introduction/start_explanations.h"

#include "api/settings_store.h"
#include "app/main_scene_presenter.h"

namespace korvel::start {

void StartOpeningView::Initialized() {
  snapScrollView->canGoLeft = true;
  snapScrollView->canSkip = true;
  snapScrollView->OnPageChanged.Subscribe(this, [this] { page = snapScrollView->page; });
  // Closing the pages raises the same event as the skip button, so the presenter needs one handler
  // for both.
  snapScrollView->OnPageClose.Forward(this, OnSkipButrton);
  RegisterClickListener(leftButton, [this] { snapScrollView->LeftMovePage(); });
  RegisterClickListener(rightButton, [this] { snapScrollView->RightMovePage(); });
  RegisterClickListener(skipButton, OnSkipButrton);
}

Task<> StartOpeningPresenter::Initialized() {
  view->OnSkipButrton.Subscribe(this, [] { Main().NextTutorialPresenter(); });
  co_return;
}

Task<> StartNotificationDescriptionPresenter::Initialized() {
  view->OnStartButrton.Subscribe(this, &StartNotificationDescriptionPresenter::SwitchNotificationsOn);
  co_return;
}

Task<> StartNotificationDescriptionPresenter::SwitchNotificationsOn() {
  constexpr int kPauseFrames = 30;
  Main().InitializedPushService(true);
  // Both categories are stored before the wait, so the settings stand even if the pause never
  // completes and the next screen is not reached.
  SettingsStore::SetNoticesOption(true, RecommendCategories::Base);
  SettingsStore::SetNoticesOption(true, RecommendCategories::Recommend);
  co_await Within(view, DelayFrames(kPauseFrames));
  Main().NextTutorialPresenter();
}

void StartPreExplainIDFAPopupView::Initialized() {
  RegisterClickListener(detailButton, OnDetailButton);
  RegisterClickListener(nextButton, OnNextButton);
}

}  // namespace korvel::start
