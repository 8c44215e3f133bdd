#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "framework/screens/presenter.h"

namespace korvel::framework {

// A dialog's presenter. When `Initialized` has finished, the dialog is completed for it:
//  - `SetBackKey` runs and the scroll views come under the tap lock;
//  - a `backKeyButton` or footer back button that still has no handler closes the dialog, and a footer close button
//    without one closes all dialogs.
// When `Initialized` fails, the dialog is destroyed, unless one of those buttons already has a handler.
class BaseChildPresenter : public Presenter {
 public:
  // Makes the view under `parent`, or on the dialog layer when that is unset.
  virtual Task<> CreateScreen(Ref<Item> parent);
  // Makes the view and sets it up.
  Task<> Stream(Ref<Item> parent, AnyAddendum addendum);
  std::vector<std::shared_ptr<IElement>> GetElements() const;

 protected:
  // Pushes the view's `backKeyButton`, or else its footer's back button, unless the view has pushed one itself.
  // Override it for anything else: `view->PushBackKey(view->cancelButton, true)`.
  virtual void SetBackKey();
  // Runs `SetBackKey` now, not after `Initialized`: for a dialog that goes on to wait for another one.
  void SetBackKeyNow();

  // Closes this dialog and every other but the one with that `tag`, whose `OnRefres` runs.
  void BackToTagObject(const QString& tag);

 private:
  void Complete();
  void Abandon();

  bool hasSetBackKey_ = false;
};

// The base of every dialog:
//   class DiscardDialogPresenter : public DialogBasePresenter<DiscardDialogView, DiscardAddendum> {
//     Task<> Initialized() override {
//       view->message->SetText(addendum->question);
//       RegisterClickListener(view->discardButton, this, &DiscardDialogPresenter::Discard);
//       co_return;
//     }
//   };
template <class TView, class TAddendum = IAddendum>
class DialogBasePresenter : public TypedPresenter<BaseChildPresenter, TView, TAddendum> {};

}  // namespace korvel::framework
