/*
 * Shows how far along the first run a screen is: on creation the screen looks up its step with
 * RoadStep and passes it to the indicator, which lays out the bar and its marks.
 */
#include "start/frame/start_step_view.h"

#include "framework/device/log_utility.h"
#include "framework/shared/progress.h"
#include "start/routing.h"

namespace korvel::start {

void StartProgressIndicator::Initialize(IndicatorSettings settings) {
  const bool isValid = settings.current >= 1 && settings.current <= settings.max;
  // A road of a single step has no way along it to show.
  setVisible(isValid && settings.max > 1);
  if (!isValid) return LogUtility::Print(this, "Initialize", "ERROR: Indicator Settings failed.");

  // With 4 steps, the second one open and an interval of 140, the bar is 420 wide, the marks are
  // centred at 0, 140, 280 and 420, and the first two are checked.
  setWidth(markInterval * (settings.max - 1));
  slider->SetValue(Progress(settings.current - 1, settings.max - 1, 1));
  for (int index = 0; index < settings.max; ++index) {
    const Ref<CheckMark> mark = markTemplate.Instantiate(checkMarksContainer);
    mark->index = index;
    mark->isChecked = index < settings.current;
    mark->isCurrent = index == settings.current - 1;
    mark->setX(markInterval * index - mark->width() / 2);
  }
}

void StartStepView::OnCreated() {
  if (const auto step = RoadStep(*this)) progressBar->Initialize(*step);
}

}  // namespace korvel::start
