#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "start/frame/start_step_view.h"

// The start screens that offer a link or a take-over. The first run does not lead to them at present.
namespace korvel::start {

class StartQUOVLinkView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, linkButton)
  TEMPLATE_FIELD(DefaultButton, takeOverButton)
  TEMPLATE_FIELD(DefaultButton, skipButton)
  // When the template sets one, the buttons post it instead of opening the login page.
  TEMPLATE_VALUE(QString, code, {})

 public:
  void Initialized() override;

  Event<> OnLinkButrton;
  Event<> OnTakeOverButrton;
  Event<> OnSkipButrton;
};

class StartQUOVLinkPresenter : public BaseScenePresenter<StartQUOVLinkView> {
 public:
  Task<> Initialized() override;
};

class StartTakeOverView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, newButton)
  TEMPLATE_FIELD(DefaultButton, takeOverButton)

 public:
  void Initialized() override;

  Event<> OnNewButrton;
  Event<> OnTakeOverButrton;
};

class StartTakeOverPresenter : public BaseScenePresenter<StartTakeOverView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> TakeOverAsGuest();
};

}  // namespace korvel::start
