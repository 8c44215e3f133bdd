#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "start/frame/start_step_view.h"

// The screens on which the user accepts the terms and answers the consent form.
namespace korvel::start {

class StartOrvixAgreementView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, termsButton)
  TEMPLATE_FIELD(DefaultButton, pointTermsButton)
  TEMPLATE_FIELD(DefaultButton, policyButton)
  TEMPLATE_FIELD(DefaultButton, agreementButton)
  TEMPLATE_FIELD(DefaultButton, cancelButton)
};

class StartOrvixAgreementPresenter : public BaseScenePresenter<StartOrvixAgreementView> {
 public:
  Task<> Initialized() override;
};

class StartAgreementExplanationView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, sendButton)
};

class StartAgreementExplanationPresenter : public BaseScenePresenter<StartAgreementExplanationView> {
 public:
  Task<> Initialized() override;
};

class StartModuleAgreementView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  // Shown after a failure, to try again.
  TEMPLATE_FIELD(DefaultButton, nextButton)
};

// Shows the server's consent form in the browser dialog, and goes on when that has closed.
class StartModuleAgreementPresenter : public BaseScenePresenter<StartModuleAgreementView> {
 public:
  Task<> Initialized() override;

 private:
  enum class Step { OpenForm, FetchResult, Leave };

  Task<> Run(Step step);
  Task<> OpenForm();
  Task<> FetchResult();

  Step step_ = Step::OpenForm;
};

}  // namespace korvel::start
