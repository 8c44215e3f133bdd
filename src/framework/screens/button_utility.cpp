/*
 * Wraps click callbacks so that the main presenter's flag is up while they run and the button's
 * position goes to the usage log after them. The overload that takes an owner does the
 * subscribing; the other passes the button itself as owner.
 */
#include "framework/screens/button_utility.h"

#include "api/kpi_log_service.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "platform/text/format.h"

namespace korvel::framework::ButtonUtility {

Subscription RegisterClickListener(const Ref<Button>& button, Action callback) {
  return RegisterClickListener(button, Owner(button), std::move(callback));
}

Subscription RegisterClickListener(const Ref<Button>& button, const Owner& owner, Action callback) {
  if (!callback) return {};
  return button->OnClick.Subscribe(owner, [button, callback = std::move(callback)] {
    MainScenePresenter* main = MainScenePresenter::Find();
    // Covers the synchronous part of the callback: one that starts a task returns at its first
    // wait, and the flag falls then. Before the main presenter exists the guard is empty and the
    // click still works.
    const ScopeGuard busy = main ? RaiseFlag(main->isExecuteButtonEvent) : ScopeGuard();
    callback();
    SetButtonPositionKPILog(button);
  });
}

void RemoveAllButtonListener(const Ref<Button>& button) { button->OnClick.Clear(); }

void SetButtonPositionKPILog(const Ref<Button>& button) {
  // The callback has already run and may have destroyed the button, which leaves no position to
  // report.
  if (!button || !KpiLogService::Find()) return;
  // The centre of the button in scene coordinates, not the point that was touched.
  const QPointF position = button->mapToScene(button->boundingRect().center());
  LogUtility::Log(Format("ButtonUtility.SetButtonPositionKPILog: Button: {0}, Position: ({1}, {2})",
                         button->objectName(), position.x(), position.y()));
  KpiLogService::Instance().SetButtonPosition(position);
}

}  // namespace korvel::framework::ButtonUtility
