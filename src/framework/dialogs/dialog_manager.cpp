/*
 * Puts dialogs on one layer and keeps what goes with them: the name history, the open flag and the
 * cover. `ChangeScreen` runs a presenter's `Stream`, which by default reaches `Load` for the view;
 * a view without a presenter comes through `Load` directly. `Load` ties the view's destruction to
 * `OnDestroyDialog`, which raises `destroyDialog` and drops the view's name.
 */
#include "framework/dialogs/dialog_manager.h"

#include "api/kpi_log_service.h"
#include "app/main_scene_presenter.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/screens/android_back_key.h"
#include "framework/screens/view_loader.h"

namespace korvel::framework {

void DialogManager::OnCreated() {
  SetActiveDialogCover(false);
  BackKeyStack().OnCountZero.Subscribe(this, [this] { isOpenDialog_ = false; });
}

Task<> DialogManager::ChangeScreen(std::shared_ptr<BaseChildPresenter> presenter, AnyAddendum addendum) {
  const Ref<DialogManager> dialogs = &Instance();
  dialogs->startOpen.Raise();
  {
    const auto opening = FrameClock::Instance().BeginMotion();
    co_await StartPresenterStream(presenter, addendum);
  }
  // Reached after a failed set-up too, since `StartPresenterStream` logs the exception and returns
  // normally.
  dialogs->endOpen.Raise();

  const QString name = presenter->Name();
  if (KpiLogService::Find()) {
    // Read before the new name is pushed, so the log gets the page the user came from.
    const QString shown = dialogs->DisplayDialogName();
    KpiLogService::Instance().AddClickLog(shown.isEmpty() ? Main().GetScreenName() : shown, name, true);
  }
  // A dialog that is gone already could not take its name along.
  if (!presenter->BaseView()) co_return;
  dialogs->displayDialogNameHistory_.emplace_back(name, presenter->BaseView());
  dialogs->isOpenDialog_ = true;
}

Task<> DialogManager::StartPresenterStream(std::shared_ptr<BaseChildPresenter> presenter, AnyAddendum addendum) {
  try {
    co_await presenter->Stream(nullptr, addendum);
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

Task<Ref<DialogBaseView>> DialogManager::Load(QString address, Ref<Item> parent) {
  const Ref<DialogManager> dialogs = &Instance();
  const Ref<BaseSceneView> loaded = co_await LoadView(address, parent ? parent : dialogs);
  // A view that is no dialog, or whose set-up throws, is destroyed and not left on the layer.
  ScopeGuard onFailure([loaded] { Destroy(loaded); });
  const auto view = loaded.As<DialogBaseView>();
  if (!view) throw Error("the template " + address + " holds no dialog");

  view->OnDestroyEvent.Subscribe(dialogs, [dialogs, view] { dialogs->OnDestroyDialog(view); });
  view->Enter();
  view->Initialized();
  view->SetHeaderOperation();
  onFailure.Dismiss();
  // The new view is counted by now: the second on the layer gives 2 > 1, which tells footers to
  // show their close button.
  dialogs->createDialog.Raise(dialogs->Count() > 1);
  co_return view;
}

Task<> DialogManager::OpenCommonErrorDialog(QString title, QString message, Action closeAction) {
  const auto view = co_await Load<CommonErrorDialogView>();
  view->SetContent(message);
  view->SetTitle(title);
  view->OnClose.Subscribe(view, std::move(closeAction));
}

void DialogManager::ClearDialogs(const Ref<Item>& except) {
  DialogManager& dialogs = Instance();
  // From the top down, so that each finds its own entry on top of the back-key stack.
  const auto open = Children(&dialogs);
  for (const Ref<Item>& dialog : open | std::views::reverse) {
    if (dialog != except) Destroy(dialog);
  }
  if (except) return;
  dialogs.articleDetailHistory.clear();
  // Nothing is left that would take the cover away.
  dialogs.SetActiveDialogCover(false);
}

void DialogManager::Reset() {
  BackKeyStack().RemoveAllUnder(this);
  ClearDialogs();
  // Destroyed dialogs take only their own names along; those of pseudo-pages have to go here.
  displayDialogNameHistory_.clear();
  isOpenDialog_ = false;
}

void DialogManager::SetActiveAllDialogs(bool flag, const QMetaObject& ignoreType) {
  for (Item* dialog : childItems()) {
    // `cast` also accepts subclasses, so views derived from the ignored type keep their
    // visibility.
    if (!ignoreType.cast(dialog)) dialog->setVisible(flag);
  }
}

QString DialogManager::DisplayDialogName() const {
  return displayDialogNameHistory_.empty() ? QString() : displayDialogNameHistory_.back().name;
}

void DialogManager::SetupDisplayName(const QString& displayName, bool isUpdate) {
  // With an empty history both modes add an entry. With [A], adding B gives [A, B]; updating to C
  // then gives [A, C], and the entry keeps its dialog.
  if (!isUpdate || displayDialogNameHistory_.empty()) displayDialogNameHistory_.emplace_back();
  displayDialogNameHistory_.back().name = displayName;
}

void DialogManager::DestoryDialogHistory() {
  if (!displayDialogNameHistory_.empty()) displayDialogNameHistory_.pop_back();
}

AnyAddendum DialogManager::BackWebViewData() {
  if (articleDetailHistory.empty()) return nullptr;
  AnyAddendum latest = std::move(articleDetailHistory.front());
  articleDetailHistory.pop_front();
  return latest;
}

void DialogManager::OnDestroyDialog(const Ref<Item>& dialog) {
  // The dialog may still be a child here, so it is taken off: with two on the layer, 2 - 1 > 1 is
  // false, which tells footers to hide their close button.
  destroyDialog.Raise(Count() - (dialog->parentItem() == this ? 1 : 0) > 1);
  std::erase_if(displayDialogNameHistory_, [&](const HistoryEntry& entry) { return entry.dialog == dialog; });
}

}  // namespace korvel::framework
