#pragma once

#include "framework/device/safe_area_utility.h"
#include "framework/screens/base_scene_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::start {

// One scene of the splash. It plays from the moment it is shown, and its animation's event ends it.
class StartSplashChildView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Animator, animator)
  TEMPLATE_VALUE(bool, needFadeInAtSkipIn, false)
  TEMPLATE_VALUE(bool, noFadeIn, false)
  TEMPLATE_VALUE(bool, noFadeOut, false)
  TEMPLATE_VALUE(bool, doNotSkip, false)
  TEMPLATE_VALUE(bool, isLastScene, false)

 public:
  void Show();
  void SkipIn() const { animator->SetTrigger("Skip In"); }
  bool DontSkip() const { return doNotSkip; }

  void RegisterEvent(Action action) { action_ = std::move(action); }
  void ClearEvent() { action_ = nullptr; }
  void ExecuteSpecifyEvent() const { Invoke(action_); }

 protected:
  void OnCreated() override;

 private:
  Action action_;
};

class StartView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, screenButton)
  TEMPLATE_LIST(StartSplashChildView, splashList)
  TEMPLATE_FIELD(Label, appVersionText)
  TEMPLATE_FIELD(QQuickItem, titleKeyVisual)
  TEMPLATE_FIELD(QQuickItem, titleLogoVisual)
  TEMPLATE_FIELD(Picture, titleImage)
  TEMPLATE_FIELD(Picture, logoImage)
  TEMPLATE_FIELD(SafeAreaUtility, versionSafeArea)
  VIEW_STATE(QColor, background, Qt::transparent)
  // Whether a tap starts something: the login, where the splash waits for it, or the login again. A tap that only
  // skips a scene of the splash, which moves on by itself, is not asked for.
  VIEW_STATE(bool, awaitsTap, false)

 public:
  void Initialized() override;

  void LoadTitleImage(const QString& path) const;
  // False when the logo has not come in time.
  Task<bool> LoadLogoImage(QString path);
  // The key visual fills the display, status bar and all; the plain logo stays within the safe area.
  void SetActiveTitleKeyVisual(bool isActive);
  // Lifts the logo above every screen, for a template whose animation carries it across a change.
  Q_INVOKABLE void SetupLogoImageChange() const;

  // From now on only taps move the splash on.
  void ClearSplashEvents();
  // Asks for a tap, which runs `onTap`.
  void ListenForTap(Action onTap);
  void ClearButtonEvents();

  Event<> OnEndSplash;

 protected:
  void OnDestroyed() override;

 private:
  void NextSplashScene();
  void SkipSplash();
  void ForgetSceneEvents() const;
  void AskForTapWhereItStarts();

  size_t splashIndex_ = 0;
  bool movesOnByTapsOnly_ = false;
};

}  // namespace korvel::start
