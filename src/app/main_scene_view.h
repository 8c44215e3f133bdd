#pragma once

#include "framework/device/safe_area_utility.h"
#include "framework/screens/base_scene_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/scroll_view.h"

namespace korvel::app {

// The layers of the app, the entrances of its screens, and the lock that keeps a scroll from being taken for a tap.
class MainSceneView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::framework::SafeAreaUtility, baseScreen)
  TEMPLATE_FIELD(QQuickItem, mainScreen)
  TEMPLATE_FIELD(QQuickItem, footerScreen)
  TEMPLATE_FIELD(QQuickItem, loadingScreen)
  TEMPLATE_FIELD(QQuickItem, rootCanvasTransform)
  // Covers the screen layer while a screen makes its entrance.
  TEMPLATE_FIELD(QQuickItem, mainScreenBlock)
  // Made under a new screen's view, which it moves; its states are named after `ChangeSceneAnimationTypes`.
  TEMPLATE_ROW(korvel::platform::Animator, fadeInAnimator)
  VIEW_STATE(QColor, bootColor, {})
  // Of the footer's strip, by which the screen layer is shorter. Unless the footer layer covers the screen, that is it.
  VIEW_STATE(qreal, footerHeight, 0)
  VIEW_STATE(bool, isFooterFullScreen, false)

 public:
  // In seconds: how long the old screen stays under a new one that makes an entrance.
  static constexpr qreal FadeInAnimationWaitTime = 0.2;

  static qreal NavigationsScale();

  void SetScreenSize(bool isDisplayFooter);
  void SetFooterAnchoredHeight(qreal height);
  void SetFooterFullScreen() { isFooterFullScreen = true; }
  void SetBootBackgroundColor(const QColor& color) { bootColor = color; }

  Task<> SetChangeSceneAnimation(Ref<BaseSceneView> view);
  void ObserveScroll(const Ref<ScrollView>& scroll);

 protected:
  void OnCreated() override;

 private:
  struct ScrollLock {
    Ref<ScrollView> scroll;
    Ref<TapBlocker> blocker;
    QPointF offset;
  };

  void CountEntrances(int change);
  void UpdateScrollLocks();

  std::vector<ScrollLock> scrollLocks_;
  // Seconds until the blockers are hidden: the last movement of any list holds all of them.
  qreal waitTime_ = 0;
  ScopeGuard lockMotion_;
  int entrances_ = 0;
};

}  // namespace korvel::app
