#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "platform/ui/animator.h"

namespace korvel::start {

// Its bar measures nothing: it creeps ever more slowly until `SetFinish`, and then runs to its end.
class StartLoadingView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, startApllication)
  // Its trigger "Finish" reveals the start button.
  TEMPLATE_FIELD(Animator, animator)
  // Covers the screen during the fade.
  TEMPLATE_FIELD(QQuickItem, fadeImage)
  VIEW_STATE(qreal, progress, 0)

 public:
  void Initialized() override;
  void SetFinish() { isFinishProgress_ = true; }
  Task<> FadeOut();

  Event<> OnStartButton;

 private:
  Task<> RunBar();
  void Creep(qreal seconds);

  qreal progressSpeed_ = 0.1;
  qreal progressTimer_ = 0;
  bool isFinishProgress_ = false;
};

// The last screen of the first run, behind which the archive's pictures begin to download.
class StartLoadingPresenter : public BaseScenePresenter<StartLoadingView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> Load();
  Task<> Start();
};

}  // namespace korvel::start
