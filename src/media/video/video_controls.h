#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "media/video/video_loader.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/web/video_player.h"

namespace korvel::media {

// Keeps a slider in step with the playback, and seeks when the user lets go of it.
class YTVideoScrubber : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(VideoPlayer, player)
  TEMPLATE_FIELD(Slider, slider)

 public:
  using Node::Node;

  // From 0 to 1.
  void SkipToPercent(qreal pct);

  Event<> OnScrub;

 protected:
  void OnCreated() override;

 private:
  Task<> DelayHandleUpdateByVideo();

  bool isDraggingSlider_ = false;
};

// Plays what its loader has found, under overlays for the loader's states and the playback's controls. `VideoControls`
// is its template. Its buttons are outside the button gate.
class YTVideoPlayerController : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(YTVideoLoader, loader)
  TEMPLATE_FIELD(VideoPlayer, player)
  TEMPLATE_FIELD(YTVideoScrubber, scrubber)
  // One of these four shows at a time.
  TEMPLATE_FIELD(QQuickItem, overlayLoadNotStarted)
  TEMPLATE_FIELD(QQuickItem, overlayLoading)
  TEMPLATE_FIELD(QQuickItem, overlayError)
  TEMPLATE_FIELD(QQuickItem, overlayPlayMainControls)
  // The whole picture, and the three buttons of which at most one shows in its middle.
  TEMPLATE_FIELD(Button, buttonControl)
  TEMPLATE_FIELD(Button, buttonPause)
  TEMPLATE_FIELD(Button, buttonResume)
  TEMPLATE_FIELD(Button, buttonReplay)
  TEMPLATE_FIELD(QQuickItem, controlsSubView)
  TEMPLATE_FIELD(Button, buttonVolume)
  TEMPLATE_FIELD(Slider, sliderVolume)
  TEMPLATE_FIELD(Label, textTime)
  TEMPLATE_OPTIONAL(Label, textTitle)
  // How many seconds the controls stay after a tap on the picture, and after resuming.
  TEMPLATE_VALUE(qreal, delayPauseHideFromMainOverlay, 3)
  TEMPLATE_VALUE(qreal, delayPauseHideFromResumption, 1.5)

 public:
  using Node::Node;

  // "62:05" for 3725 seconds.
  static QString GetTime(double time);

  void PlayOrPause(bool isPaused);
  void Replay();

 protected:
  void OnCreated() override;

 private:
  void OnLoaderStatusChange(YTVideoLoadStatus status);
  void OnLoadSuccess();
  void OnControlTouch();
  void OnScrub();
  void ShowOverlay(const Ref<Item>& overlay);
  // Also hides the volume slider, and ends the wait for the controls to hide.
  void ShowMiddleButton(const Ref<Button>& button);
  Task<> CorShowOverlayPause(qreal pauseHideDelay);
  void MuteExternalAndPlay() const;
  void ShowTime() const;

  Ref<Button> middleButton_;
  Lifetime pauseSequence_;
  QString cachedMovieLength_;
};

// A developer's screen for trying the loader on any address. Nothing in the app opens it.
class DemoYTCustomVideoLibrary : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(YTVideoLoader, loader)
  TEMPLATE_FIELD(InputField, urlInput)
  TEMPLATE_FIELD(Button, clearButton)
  TEMPLATE_FIELD(Button, loadButton)
  TEMPLATE_FIELD(Label, logText)
  TEMPLATE_FIELD(Label, titleText)
  TEMPLATE_FIELD(Label, uploaderText)
  TEMPLATE_FIELD(Label, filePathText)
  TEMPLATE_FIELD(Label, lengthText)

 public:
  void Initialized() override;

 private:
  void ShowVideoInfo() const;
};

}  // namespace korvel::media
