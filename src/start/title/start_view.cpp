/*
 * Plays the splash scene by scene and switches the title between a key visual and the plain logo.
 * A scene ends by its animation's event or by a tap, and both ways meet in `NextSplashScene`,
 * which raises `OnEndSplash` after the last scene. The splash index and the taps-only flag
 * together decide when the view asks for a tap.
 */
#include "start/title/start_view.h"

#include "api/api_request_manager.h"
#include "app/main_scene_presenter.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/configuration.h"
#include "platform/scene/items.h"

namespace korvel::start {
namespace {

const ConfigKey<int> kLogoTimeout("start.logo-timeout-ms", 3000);

}  // namespace

void StartSplashChildView::OnCreated() {
  animator->OnEvent.Subscribe(this, [this](const QString&) { ExecuteSpecifyEvent(); });
}

void StartSplashChildView::Show() {
  setVisible(true);
  animator->SetBool("Need Fade In", needFadeInAtSkipIn && !noFadeIn);
  animator->SetBool("Exist Next", !isLastScene && !noFadeOut);
  animator->Play(noFadeIn ? "Skip In" : "In");
}

void StartView::Initialized() {
  RegisterClickListener(screenButton, [this] { SkipSplash(); });
  for (const auto& scene : splashList) scene->RegisterEvent([this] { NextSplashScene(); });
  splashList.at(0)->Show();
  appVersionText->SetText("Ver." + ApiRequestManager::AppVersion());
}

void StartView::LoadTitleImage(const QString& path) const { ShowServerPicture(titleImage, path); }

Task<bool> StartView::LoadLogoImage(QString path) {
  FrameClock& clock = FrameClock::Instance();
  const double deadline = clock.NowMs() + kLogoTimeout.Get();
  ShowServerPicture(logoImage, path);
  co_await WaitUntil(this, [this, &clock, deadline] { return logoImage->HasImage() || clock.NowMs() >= deadline; });
  // Asked again, since the wait also ends at the deadline without a picture.
  co_return logoImage->HasImage();
}

void StartView::SetActiveTitleKeyVisual(bool isActive) {
  titleKeyVisual->setVisible(isActive);
  titleLogoVisual->setVisible(!isActive);
  // This safe area belongs to the main scene and outlives the view, which is why `OnDestroyed`
  // sets it back.
  Main().GetSafeArea()->isFitting = !isActive;
  versionSafeArea->isFitting = isActive;
}

void StartView::SetupLogoImageChange() const { SetParent(logoImage, Main().GetRootCanvasTransform(), true); }

void StartView::OnDestroyed() {
  // After `SetupLogoImageChange` the logo hangs under the root canvas and would outlive this view.
  if (!isAncestorOf(logoImage.Get())) Destroy(logoImage);
  // A title screen that replaces this one has made its own choice.
  const MainScenePresenter* main = MainScenePresenter::Find();
  if (main && main->screenName != ScreenName::Start) main->GetSafeArea()->isFitting = true;
}

void StartView::ClearSplashEvents() {
  movesOnByTapsOnly_ = true;
  ForgetSceneEvents();
  AskForTapWhereItStarts();
}

void StartView::ForgetSceneEvents() const {
  for (const auto& scene : splashList) scene->ClearEvent();
}

// The last scene's tap ends the splash, and so starts the login; a scene before it tells of its own skip.
void StartView::AskForTapWhereItStarts() { awaitsTap = movesOnByTapsOnly_ && splashIndex_ + 1 == splashList.size(); }

void StartView::ListenForTap(Action onTap) {
  RegisterClickListener(screenButton, std::move(onTap));
  awaitsTap = true;
}

void StartView::ClearButtonEvents() {
  ButtonUtility::RemoveAllButtonListener(screenButton);
  awaitsTap = false;
}

void StartView::NextSplashScene() {
  if (++splashIndex_ < splashList.size()) {
    splashList[splashIndex_ - 1]->setVisible(false);
    splashList[splashIndex_]->Show();
    AskForTapWhereItStarts();
    return;
  }
  // Cleared before the event is raised, so a late animation event cannot end the splash twice.
  ForgetSceneEvents();
  OnEndSplash.Raise();
}

void StartView::SkipSplash() {
  // `at` needs a scene that still plays. The presenter takes this tap action away as soon as
  // `OnEndSplash` reaches it.
  if (splashList.at(splashIndex_)->DontSkip()) return;
  NextSplashScene();
  // The index has moved by now: a tap on scene 0 makes scene 1 skip in.
  if (splashIndex_ < splashList.size()) splashList[splashIndex_]->SkipIn();
}

}  // namespace korvel::start
