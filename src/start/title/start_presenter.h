#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "start/title/start_view.h"

namespace korvel::start {

// The title screen: plays the splash, logs in, and decides where the run goes.
class StartPresenter : public BaseScenePresenter<StartView> {
 public:
  Task<> Initialized() override;
  Task<> InitializedScreen() override;

  // Logs in and moves on. After a failure a tap runs it again.
  Task<> StartTutorial();

 private:
  Task<bool> LoadKeyVisual();
  // False for an account that may not enter.
  Task<bool> StartLogin();
  Task<> LeaveTitle();
};

}  // namespace korvel::start
