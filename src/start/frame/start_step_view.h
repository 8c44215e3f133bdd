#pragma once

#include "framework/screens/base_scene_view.h"
#include "platform/ui/slider.h"

namespace korvel::start {

// Which step of the first run a screen is, counted from 1, and of how many.
struct IndicatorSettings {
  bool operator==(const IndicatorSettings&) const = default;

  int current = 0;
  int max = 0;
};

class CheckMark : public Node {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(int, index, 0)
  VIEW_STATE(bool, isChecked, false)
  // The step that is open: reached, but not finished.
  VIEW_STATE(bool, isCurrent, false)
};

// A bar with a mark for each step, filled and checked up to the current one.
class StartProgressIndicator : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Slider, slider)
  TEMPLATE_FIELD(QQuickItem, checkMarksContainer)
  TEMPLATE_ROW(CheckMark, markTemplate)
  TEMPLATE_VALUE(qreal, markInterval, 140)

 public:
  // Builds and shows it; it stays hidden when the settings name no step, or a road of one.
  void Initialize(IndicatorSettings settings);
};

// Base of the first run's screens, which slide in and show their place on this user's road.
class StartStepView : public BaseSceneView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(StartProgressIndicator, progressBar)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::LeftSlideIn;
  }

 protected:
  void OnCreated() override;
};

}  // namespace korvel::start
