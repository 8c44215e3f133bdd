#pragma once

#include "framework/screens/base_scene_view.h"

namespace korvel::framework {

// The bar under a full-page dialog; `DialogFooterBar` is its template. It scales itself for the device, and shows its
// close button only while more than one dialog is open.
class DialogFooter : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, backButton)
  TEMPLATE_FIELD(DefaultButton, closeButton)
  VIEW_STATE(QString, backButtonLabel, {})
  VIEW_STATE(QString, closeButtonLabel, {})
  VIEW_STATE(bool, showsCloseButtonLabel, true)
  VIEW_STATE(qreal, barScale, 1)

 public:
  using Node::Node;

  // Both take what `RegisterClickListener` takes after the button: a callback, `this, &Foo::Member`, or an event.
  template <class... Handler>
  void OnClickBackButton(Handler&&... handler) {
    RegisterClickListener(backButton, std::forward<Handler>(handler)...);
  }
  template <class... Handler>
  void OnClickCloseButton(Handler&&... handler) {
    RegisterClickListener(closeButton, std::forward<Handler>(handler)...);
  }

  void SetActiveCloseButton(bool isActive);
  // The next `SetActiveCloseButton`, or every later one, changes nothing; nor do those that the bar makes itself.
  void OnceIgnoreActiveCloseButton() { onceIgnore_ = true; }
  void ForeverIgnoreActiveCloseButton() { foreverIgnore_ = true; }
  void SetActiveCloseButtonText(bool isActive) { showsCloseButtonLabel = isActive; }
  void SetCloseButtonText(const QString& text) { closeButtonLabel = text; }
  void ButtonResize(qreal scale) { barScale = scale; }

 protected:
  void OnCreated() override;

 private:
  bool onceIgnore_ = false;
  bool foreverIgnore_ = false;
};

// The root of a dialog's template. Nothing beneath it can be touched. Put a `DialogPage` (full page, with footer) or a
// `DialogPanel` (a panel over a dimmed screen) into it: they bring the opening and closing animations.
class DialogBaseView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  // Left unset, it is the first footer under the view, if any.
  TEMPLATE_OPTIONAL(DialogFooter, footer)
  // An `Animator` with the states "Open" and "Close". Left unset, it is that of the `DialogPage` or `DialogPanel`;
  // without one the dialog opens and closes at once.
  TEMPLATE_OPTIONAL(QQuickItem, animator)
  // Names the dialog for `BackToTagObject`.
  TEMPLATE_VALUE(QString, tag, {})

 public:
  explicit DialogBaseView(QQuickItem* parent = nullptr);

  // Plays "Close", runs `OnClose`, ends `Open` and destroys the view. A dialog closes only once.
  virtual void Close(bool noAnimation = false);
  // Closes this dialog, and with it every other.
  void CloseAll();
  // Lets a click on `button` close the dialog.
  void CloseOnClick(const Ref<Button>& button);
  bool IsClosing() const { return isClosing_; }

  // Ends when the dialog has closed. Cancelled when it is destroyed without closing, as by `ClearDialogs`.
  Task<> Open() const { return task_.GetTask(); }

  // A dialog plays "Open" by itself; these run `OnOpen` when that has ended.
  virtual void OpenDialog(Action openAction);
  virtual void WaitOpen(bool noAnimation = false);

  // A handler subscribed with the view as its owner may be empty: `view->OnClose.Subscribe(view, addendum->onClose)`.
  Event<> OnClose;
  Event<> OnOpen;
  // Another dialog has returned to this one through `BackToTagObject`.
  Event<> OnRefres;

 private:
  friend class DialogManager;

  void Enter();
  void FinishClosing();

  TaskSource<> task_;
  bool isClosing_ = false;
};

}  // namespace korvel::framework
