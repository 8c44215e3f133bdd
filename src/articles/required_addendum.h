#pragma once

#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::articles {

// A dialog that has nothing to show without its addendum.
template <class TView, class TAddendum>
class AddendumDialogPresenter : public DialogBasePresenter<TView, TAddendum> {
 protected:
  // For the start of `Initialized`: the failure is logged, and takes the dialog away.
  void RequireAddendum() const {
    if (!this->HasAddendum()) throw Error(this->Name() + ": Addendum is NULL.");
  }
};

}  // namespace korvel::articles
