/*
 * Plays a timed bar, then lets the user leave the screen. `RunBar` moves the bar frame by frame,
 * while `Load` starts the download and, after a fixed delay that does not depend on it, sets the
 * flag that turns creeping into the final run. A click on the start button reaches `Start` through
 * the view's event.
 */
#include "start/loading/start_loading.h"

#include "app/main_scene_presenter.h"
#include "contracts/archive.h"
#include "framework/device/log_utility.h"
#include "framework/services/loading/loading_service.h"

namespace korvel::start {
namespace {

constexpr double kCreepMs = 2000;
constexpr double kFadeMs = 200;
constexpr qreal kFinishSpeed = 0.7;
constexpr qreal kCreepLimit = 0.99;

}  // namespace

void StartLoadingView::Initialized() {
  RegisterClickListener(startApllication, OnStartButton);
  RunBar();
}

Task<> StartLoadingView::RunBar() {
  const auto moving = FrameClock::Instance().BeginMotion();
  while (progress < 1) {
    co_await NextFrame();
    const qreal seconds = FrameClock::Instance().DeltaSeconds();
    if (isFinishProgress_) {
      progress = progress + kFinishSpeed * seconds;
    } else {
      Creep(seconds);
    }
  }
  animator->SetTrigger("Finish");
}

// Each round is one quick second and five slow ones, and the next round is a third slower.
void StartLoadingView::Creep(qreal seconds) {
  progressTimer_ += seconds;
  if (progressTimer_ >= 6) {
    progressTimer_ = 0;
    progressSpeed_ *= 2.0 / 3;
    return;
  }
  const qreal speed = progressTimer_ < 1 ? progressSpeed_ : progressSpeed_ / 5;
  // The cap keeps creeping below 1, the value that ends the loop in `RunBar`, so only the finish
  // flag lets the bar complete.
  progress = std::min(progress + speed * seconds, kCreepLimit);
}

Task<> StartLoadingView::FadeOut() {
  fadeImage->setVisible(true);
  return Tween(this, kFadeMs, Ease::Linear, [this](qreal shown) { fadeImage->setOpacity(shown); });
}

Task<> StartLoadingPresenter::Initialized() {
  view->Keep(std::make_shared<ScopeGuard>(HideLoading()));
  view->OnStartButton.Subscribe(this, &StartLoadingPresenter::Start);
  Load();
  co_return;
}

Task<> StartLoadingPresenter::Load() {
  archive::StartDownloadingArchiveAssetAsync();
  // After these 2 s the bar stands near 0.1 + 0.02 = 0.12, and the final run takes about 0.88 /
  // 0.7 = 1.3 s more.
  co_await Delay(view, kCreepMs);
  view->SetFinish();
}

Task<> StartLoadingPresenter::Start() {
  LogUtility::Log("OnTermsButton");
  // The next screen is asked for only after the fade, so the change happens behind the cover.
  co_await view->FadeOut();
  Main().NextTutorialPresenter();
}

}  // namespace korvel::start
