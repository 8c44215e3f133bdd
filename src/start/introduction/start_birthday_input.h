#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "platform/text/date_time.h"
#include "platform/ui/label.h"
#include "start/frame/start_step_view.h"

namespace korvel::start {

class StartBirthdayInputView : public StartStepView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, sendButton)
  TEMPLATE_FIELD(DefaultButton, skipButton)
  TEMPLATE_FIELD(Button, buttonBirthdayRoot)
  TEMPLATE_FIELD(Label, textNativeValueYear)
  TEMPLATE_FIELD(Label, textNativeValueMonth)
  TEMPLATE_FIELD(Label, textNativeValueDay)

 public:
  void Initialized() override;
  // None until the date field has been tapped.
  std::optional<DateTime> getInputData() const { return date_; }

  Event<> OnSendButrton;
  Event<> OnSkipButton;

 private:
  Task<> ShowNativePickerAndroid();
  void SetDate(DateTime date);

  std::optional<DateTime> date_;
};

// Asks for the date of birth, which the phone's own picker takes. Only the opening screen leads here.
class StartBirthdayInputPresenter : public BaseScenePresenter<StartBirthdayInputView> {
 public:
  Task<> Initialized() override;

 private:
  Task<> Send();
};

}  // namespace korvel::start
