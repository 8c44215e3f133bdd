/*
 * Shows a question over the app and hands back what was chosen. `Ask` builds a sheet from its
 * template, ties taps and the back key to `unanswered_`, and returns a task that `Answer`
 * completes. The dials turn wheel and drag movement into whole steps for whoever listens to
 * `OnTurned`.
 */
#include "platform/device/device_sheet.h"

#include "platform/device/system_services.h"
#include "platform/scene/scene.h"

namespace korvel::platform {

void SheetDial::OnCreated() {
  previousButton->OnClick.Subscribe(this, [this] { OnTurned.Raise(-1); });
  nextButton->OnClick.Subscribe(this, [this] { OnTurned.Raise(1); });
  WheelEvent.Subscribe(this, [this](PointerEvent event) { Turn(-event.wheel.y()); });
  // Half a button's height makes one step: with a height of 40, dragging 20 down gives -20 * 2 /
  // 40 = -1, an earlier value.
  DragEvent.Subscribe(this, [this](PointerEvent event) { Turn(-event.delta.y() * 2 / nextButton->height()); });
}

void SheetDial::Turn(qreal steps) {
  partialSteps_ += steps;
  // The cast cuts towards zero and the rest waits for the next event: 0.6 and another 0.6 raise 1
  // and keep 0.2.
  const int whole = static_cast<int>(partialSteps_);
  partialSteps_ -= whole;
  if (whole != 0) OnTurned.Raise(whole);
}

Task<std::optional<int>> DeviceSheet::Ask(const Question& question) {
  DeviceSheet& sheet = *GetTemplate<DeviceSheet>().Instantiate(Scene::Instance().Overlay());
  sheet.icon = question.icon;
  sheet.title = question.title;
  sheet.message = question.message;
  sheet.stacked = question.stacked;
  sheet.atBottom = question.atBottom;
  if (question.addDials) question.addDials(sheet.dialArea);
  for (int index = 0; index < question.choices.size(); ++index) {
    const Ref<SheetChoice> choice = sheet.choiceTemplate.Instantiate(sheet.choiceArea);
    choice->caption = question.choices[index];
    choice->OnClick.Subscribe(sheet.unanswered_, [&sheet, index] { sheet.Answer(index); });
  }
  sheet.PointerClickEvent.Subscribe(sheet.unanswered_, [&sheet](PointerEvent) { sheet.Answer(std::nullopt); });
  BackKey::Intercept(sheet.unanswered_, [&sheet] { sheet.Answer(std::nullopt); });
  if (question.until) sheet.askerGone_ = question.until->OnEnd([&sheet] { sheet.Answer(std::nullopt); });
  // Typing must not go on in a field beneath it.
  sheet.forceActiveFocus();
  sheet.StandsInSight();
  LayoutNow(&sheet);
  return sheet.answer_.GetTask();
}

void DeviceSheet::Answer(std::optional<int> choice) {
  // A tap, the back key and the asker's end can each lead here; the first one wins and the result
  // is set once.
  if (!Owner(unanswered_).Alive()) return;
  askerGone_.reset();
  unanswered_.End();
  Destroy(this);
  answer_.SetResult(choice);
}

}  // namespace korvel::platform
