/*
 * Takes a dialog from loading to destruction. `Stream` makes the view and awaits `Initialized`;
 * `Complete` then adds the handlers still lacking, or `Abandon` decides what becomes of a dialog
 * that failed. Closing runs through `Close` and, once any animation has ended, `FinishClosing`.
 * `isClosing_` is set once and not reset, and opening, completion and abandonment stop when they
 * find it set.
 */
#include "app/main_scene_presenter.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/screens/android_back_key.h"
#include "platform/text/text_table.h"
#include "platform/ui/animator.h"

namespace korvel::framework {
namespace {

void AddBlocker(Item& view) {
  auto* blocker = new InputBlocker(&view);
  const auto fit = [&view, blocker] { blocker->setSize(view.size()); };
  QObject::connect(&view, &Item::widthChanged, blocker, fit);
  QObject::connect(&view, &Item::heightChanged, blocker, fit);
  // The signals report only later changes, so the present size is taken over by hand.
  fit();
}

// The animator of the frame that the dialog is built on.
Ref<Animator> FindFrameAnimator(const Ref<Item>& view) {
  for (const Ref<Item>& frame : Children(view)) {
    for (const Ref<Animator>& animator : Children<Animator>(frame)) {
      if (animator->isVisible() && animator->HasState("Open") && animator->HasState("Close")) return animator;
    }
  }
  return nullptr;
}

// The buttons by which the user leaves this dialog alone.
std::vector<Ref<Button>> BackButtons(const DialogBaseView& view) {
  std::vector<Ref<Button>> buttons;
  if (view.backKeyButton) buttons.push_back(view.backKeyButton);
  if (view.footer) buttons.emplace_back(view.footer->backButton);
  return buttons;
}

bool Works(const Ref<Button>& button) { return button && button->OnClick.HasHandlers(); }

bool CanBeLeft(const DialogBaseView& view) {
  // A hidden close button is no way out, so its handler counts only while the button shows.
  const bool canCloseAll = view.footer && view.footer->closeButton->isVisible() && Works(view.footer->closeButton);
  return canCloseAll || Works(view.PushedBackKey()) || std::ranges::any_of(BackButtons(view), Works);
}

}  // namespace

void DialogFooter::OnCreated() {
  DialogManager& dialogs = DialogManager::Instance();
  SetActiveCloseButton(dialogs.Count() > 1);
  dialogs.createDialog.Subscribe(this, &DialogFooter::SetActiveCloseButton);
  dialogs.destroyDialog.Subscribe(this, &DialogFooter::SetActiveCloseButton);
  backButtonLabel = GetText("HomeArticleDetailWebDialogBackButton");
  closeButtonLabel = GetText("HomeArticleDetailWebDialogCloseButton");
  ButtonResize(Main().GetNavigationsScale());
}

void DialogFooter::SetActiveCloseButton(bool isActive) {
  // The exchange comes first, so a pending single ignore is used up even while every call is
  // ignored.
  if (!std::exchange(onceIgnore_, false) && !foreverIgnore_) closeButton->setVisible(isActive);
}

DialogBaseView::DialogBaseView(QQuickItem* parent) : BaseSceneView(parent) { AddBlocker(*this); }

void DialogBaseView::Enter() {
  if (const auto footers = Descendants<DialogFooter>(this); !footer && !footers.empty()) footer = footers.front();
  if (!animator) animator = FindFrameAnimator(this);
  // `FinishClosing` sets the result before it destroys the view, so this cancels only the wait on
  // a dialog that did not close.
  OnDestroyEvent.Subscribe(this, [this] { task_.Cancel(); });
}

void DialogBaseView::Close(bool noAnimation) {
  if (std::exchange(isClosing_, true)) return;
  // Neither the back key nor a finger may act on the dialog again while it fades.
  if (PushedBackKey()) {
    // Its entry may lie beneath that of a dialog which it has just opened.
    BackKeyStack().RemoveAllUnder(this);
    BackKeyStack().RemoveList(PushedBackKey());
  }
  // The constructor's blocker lies beneath the content; this one comes last and covers the
  // dialog's own buttons too.
  AddBlocker(*this);

  const auto states = animator.As<Animator>();
  if (states && !noAnimation) {
    states->Play("Close", 0, [this] { FinishClosing(); });
  } else {
    FinishClosing();
  }
}

void DialogBaseView::FinishClosing() {
  // Handlers of `OnClose` run first, while the view still exists and before the task of `Open`
  // ends.
  OnClose.Raise();
  task_.SetResult();
  Destroy(this);
}

void DialogBaseView::CloseAll() {
  // If the dialog is closing already, `Close` returns at once, but the pending `FinishClosing`
  // still raises `OnClose` and so clears the rest.
  OnClose.Subscribe(this, [] { DialogManager::ClearDialogs(); });
  Close();
}

void DialogBaseView::CloseOnClick(const Ref<Button>& button) {
  RegisterClickListener(button, this, &DialogBaseView::Close, false);
}

void DialogBaseView::OpenDialog(Action openAction) {
  // Subscribed first, because `WaitOpen` raises `OnOpen` within the call when there is nothing to
  // animate.
  OnOpen.Subscribe(this, std::move(openAction));
  WaitOpen();
}

void DialogBaseView::WaitOpen(bool noAnimation) {
  if (isClosing_) return;
  const auto states = animator.As<Animator>();
  if (states && !noAnimation) {
    // What the dialog shows anew comes with the opening, and stands at rest only once the opening has ended.
    StandsInSight();
    states->Play("Open", 0, [this] {
      if (isClosing_) return;
      StandsInSight();
      OnOpen.Raise();
    });
    return;
  }
  if (states) states->Play("Open", 1);
  StandsInSight();
  OnOpen.Raise();
}

Task<> BaseChildPresenter::CreateScreen(Ref<Item> parent) {
  SetView(co_await DialogManager::Load(ViewAddress(), parent));
}

Task<> BaseChildPresenter::Stream(Ref<Item> parent, AnyAddendum addendum) {
  SetAddendum(addendum);
  ScopeGuard onFailure([this] { Abandon(); });
  co_await CreateScreen(parent);
  co_await Initialized();
  onFailure.Dismiss();
  Complete();
}

void BaseChildPresenter::Complete() {
  const auto view = BaseView().As<DialogBaseView>();
  if (!view || view->IsClosing()) return;
  SetBackKeyNow();
  ObserveScrollViews();
  for (const Ref<Button>& button : BackButtons(*view)) {
    // `Initialized` has registered its handlers by now, so the default fills only the gaps.
    if (!Works(button)) view->CloseOnClick(button);
  }
  if (view->footer && !Works(view->footer->closeButton)) {
    // Unlike `CloseAll`, this skips the fade and the `OnClose` of this dialog too.
    view->footer->OnClickCloseButton([] { DialogManager::ClearDialogs(); });
  }
}

void BaseChildPresenter::Abandon() {
  const auto view = BaseView().As<DialogBaseView>();
  if (!view || view->IsClosing()) return;
  // A request that fails after the back button got its handler leaves the dialog open; one that
  // fails before any handler is set has it destroyed without `OnClose`.
  if (CanBeLeft(*view)) {
    Complete();
  } else {
    Destroy(view);
  }
}

std::vector<std::shared_ptr<IElement>> BaseChildPresenter::GetElements() const {
  return BaseView() ? BaseView()->ActionElements : std::vector<std::shared_ptr<IElement>>();
}

void BaseChildPresenter::SetBackKey() {
  const auto view = BaseView().As<DialogBaseView>();
  const auto buttons = BackButtons(*view);
  if (!view->PushedBackKey() && !buttons.empty()) view->PushBackKey(buttons.front());
}

void BaseChildPresenter::SetBackKeyNow() {
  // The flag makes an early call and the later one from `Complete` run `SetBackKey` once, not
  // twice.
  if (!std::exchange(hasSetBackKey_, true)) SetBackKey();
}

void BaseChildPresenter::BackToTagObject(const QString& tag) {
  const auto dialogs = Children<DialogBaseView>(&DialogManager::Instance());
  const auto tagged = std::ranges::find(dialogs, tag, [](const auto& dialog) { return dialog->tag; });
  if (tagged == dialogs.end()) {
    qInfo("Tagオブジェクトが存在しません");
    return;
  }
  const auto view = BaseView().As<DialogBaseView>();
  // Only those that are open now: the refresh may show an error while this dialog still fades.
  view->OnClose.Subscribe(view, [dialogs, target = *tagged] {
    // With dialogs 1, 2 and 3 open and 1 tagged, a call from 3 refreshes 1, fades 3, then destroys
    // 3 and 2 from the top down, without the `OnClose` of 2.
    for (const auto& dialog : dialogs | std::views::reverse) {
      if (dialog != target) Destroy(dialog);
    }
  });
  (*tagged)->OnRefres.Raise();
  view->Close();
}

}  // namespace korvel::framework
