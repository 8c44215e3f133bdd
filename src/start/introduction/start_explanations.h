#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "start/frame/start_step_view.h"

// Screens that introduce the app. The first run does not lead to them at present.
namespace korvel::start {

// Three pages to swipe through.
class StartOpeningView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(SnapScrollView, snapScrollView)
  TEMPLATE_FIELD(Button, skipButton)
  TEMPLATE_FIELD(Button, leftButton)
  TEMPLATE_FIELD(Button, rightButton)
  // For the indicators, the arrows and the skip button's text.
  VIEW_STATE(int, page, 0)

 public:
  void Initialized() override;

  Event<> OnSkipButrton;
};

class StartOpeningPresenter : public BaseScenePresenter<StartOpeningView> {
 public:
  Task<> Initialized() override;
};

class StartNotificationDescriptionView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, startButton)

 public:
  void Initialized() override { RegisterClickListener(startButton, OnStartButrton); }

  Event<> OnStartButrton;
};

class StartNotificationDescriptionPresenter : public BaseScenePresenter<StartNotificationDescriptionView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> SwitchNotificationsOn();
};

// Explains the advertising id. It has no presenter.
class StartPreExplainIDFAPopupView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, detailButton)
  TEMPLATE_FIELD(DefaultButton, nextButton)

 public:
  void Initialized() override;

  Event<> OnDetailButton;
  Event<> OnNextButton;
};

}  // namespace korvel::start
