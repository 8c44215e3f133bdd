#include "media/video/video_controls.h"

#include "framework/device/device_services.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/ui/easing.h"

namespace korvel::media {
namespace {

constexpr int SECONDS_IN_A_MINUTE = 60;
constexpr double kPauseFadeMs = 1000;

}  // namespace

void YTVideoScrubber::OnCreated() {
  slider->PointerDownEvent.Subscribe(this, [this](const PointerEvent&) { isDraggingSlider_ = true; });
  slider->PointerUpEvent.Subscribe(this, [this](const PointerEvent&) { SkipToPercent(slider->NormalizedValue()); });
  EachFrame([this] {
    if (player->Length() > 0 && !isDraggingSlider_) slider->SetValue(player->Time() / player->Length());
  });
}

void YTVideoScrubber::SkipToPercent(qreal pct) {
  const double target = player->Length() * pct;
  player->Seek(target);
  LogUtility::Print(this, "SkipToPercent()", Format("{0}% | second {1}/{2}", pct * 100, target, player->Length()));
  OnScrub.Raise();
  DelayHandleUpdateByVideo();
}

// The player still reports the old position for a moment.
Task<> YTVideoScrubber::DelayHandleUpdateByVideo() {
  co_await DelayFrames(2);
  isDraggingSlider_ = slider->pressed;
}

QString YTVideoPlayerController::GetTime(double time) {
  const auto seconds = static_cast<qint64>(time);
  return Format("{0:00}:{1:00}", seconds / SECONDS_IN_A_MINUTE, seconds % SECONDS_IN_A_MINUTE);
}

void YTVideoPlayerController::OnCreated() {
  using Self = YTVideoPlayerController;
  loader->statusSubscriber.Subscribe(this, &Self::OnLoaderStatusChange);
  scrubber->OnScrub.Subscribe(this, &Self::OnScrub);
  player->OnEndReached.Subscribe(this, [this] { ShowMiddleButton(buttonReplay); });
  player->OnError.Subscribe(this, [this](const QString&) { ShowOverlay(overlayError); });
  Scene::Instance().OnPause.Subscribe(this, [this](bool paused) {
    if (paused) PlayOrPause(true);
  });

  buttonControl->OnClick.Subscribe(this, &Self::OnControlTouch);
  buttonPause->OnClick.Subscribe(this, [this] { PlayOrPause(true); });
  buttonResume->OnClick.Subscribe(this, [this] { PlayOrPause(false); });
  buttonReplay->OnClick.Subscribe(this, &Self::Replay);
  buttonVolume->OnClick.Subscribe(this, [this] { sliderVolume->setVisible(!sliderVolume->isVisible()); });
  sliderVolume->OnValueChanged.Subscribe(this, [this](qreal volume) { player->SetVolume(volume); });
  EachFrame([this] { ShowTime(); });
  OnLoaderStatusChange(loader->GetLoadStatus());
}

void YTVideoPlayerController::OnLoaderStatusChange(YTVideoLoadStatus status) {
  switch (status) {
    case YTVideoLoadStatus::NotStarted:
      return ShowOverlay(overlayLoadNotStarted);
    case YTVideoLoadStatus::Loading:
      player->Stop();
      return ShowOverlay(overlayLoading);
    case YTVideoLoadStatus::Failed:
      return ShowOverlay(overlayError);
    case YTVideoLoadStatus::Successful:
      return OnLoadSuccess();
  }
}

void YTVideoPlayerController::OnLoadSuccess() {
  ShowOverlay(overlayPlayMainControls);
  controlsSubView->setVisible(false);
  cachedMovieLength_ = GetTime(loader->GetMovieLength());
  player->SetUrl(loader->GetMoviePath());
  MuteExternalAndPlay();
  if (textTitle) textTitle->SetText(loader->GetMovieTitle());
}

void YTVideoPlayerController::PlayOrPause(bool isPaused) {
  if (isPaused) {
    ShowMiddleButton(buttonResume);
    player->Pause();
    controlsSubView->setVisible(true);
  } else {
    MuteExternalAndPlay();
    CorShowOverlayPause(delayPauseHideFromResumption);
  }
}

void YTVideoPlayerController::Replay() {
  MuteExternalAndPlay();
  ShowOverlay(overlayPlayMainControls);
}

void YTVideoPlayerController::OnControlTouch() {
  if (loader->GetLoadStatus() != YTVideoLoadStatus::Successful) return;
  if (!middleButton_) {
    CorShowOverlayPause(delayPauseHideFromMainOverlay);
  } else if (middleButton_ == buttonPause) {
    ShowMiddleButton(nullptr);
    controlsSubView->setVisible(false);
  } else {
    sliderVolume->setVisible(false);
  }
}

// A seek in a video that stands still stays silent.
void YTVideoPlayerController::OnScrub() {
  sliderVolume->setVisible(false);
  if (middleButton_ != buttonReplay && middleButton_ != buttonResume) return;
  player->SetVolume(0);
  ShowMiddleButton(buttonResume);
}

void YTVideoPlayerController::ShowOverlay(const Ref<Item>& overlay) {
  for (const Ref<Item>& each : {overlayLoadNotStarted, overlayLoading, overlayError, overlayPlayMainControls}) {
    each->setVisible(each == overlay);
  }
  ShowMiddleButton(nullptr);
}

void YTVideoPlayerController::ShowMiddleButton(const Ref<Button>& button) {
  pauseSequence_.Renew();
  middleButton_ = button;
  for (const Ref<Button>& each : {buttonPause, buttonResume, buttonReplay}) each->setVisible(each == button);
  sliderVolume->setVisible(false);
}

Task<> YTVideoPlayerController::CorShowOverlayPause(qreal pauseHideDelay) {
  ShowMiddleButton(buttonPause);
  controlsSubView->setVisible(true);
  Tween(pauseSequence_, kPauseFadeMs, Ease::Linear, [button = buttonPause](qreal alpha) { button->setOpacity(alpha); });
  co_await IdleDelay(pauseSequence_, pauseHideDelay * 1000);
  ShowMiddleButton(nullptr);
  controlsSubView->setVisible(false);
}

void YTVideoPlayerController::MuteExternalAndPlay() const {
  if (auto* audio = ExternalAudioService::Find()) audio->MuteExternal();
  player->SetVolume(sliderVolume->Value());
  player->Play();
}

void YTVideoPlayerController::ShowTime() const {
  textTime->SetText(GetTime(player->Time()) + " / " + cachedMovieLength_);
}

void DemoYTCustomVideoLibrary::Initialized() {
  loadButton->interactable = false;
  urlInput->OnValueChanged.Subscribe(this, [this](const QString& url) { loadButton->interactable = !url.isEmpty(); });
  clearButton->OnClick.Subscribe(this, [this] { urlInput->SetText({}); });
  loadButton->OnClick.Subscribe(this, [this] { loader->Load(urlInput->Text(), YTVideoLoadOption::FetchURL); });
  loader->statusSubscriber.Subscribe(this, [this](YTVideoLoadStatus) { ShowVideoInfo(); });
  loader->logSubscriber.Subscribe(this, [this](const QString& log) { logText->SetText("Log: " + log); });
  ShowVideoInfo();

  CloseOnClick(footer->backButton);
  footer->OnClickCloseButton([] { DialogManager::ClearDialogs(); });
  PushBackKey(footer->backButton);
}

void DemoYTCustomVideoLibrary::ShowVideoInfo() const {
  titleText->SetText("Video Title: " + loader->GetMovieTitle());
  uploaderText->SetText("Uploader: " + loader->GetMovieAuthor());
  filePathText->SetText("File Path: " + loader->GetMoviePath());
  lengthText->SetText(Format("Length in Seconds: {0}", loader->GetMovieLength()));
}

}  // namespace korvel::media
