/*
 * Shows a single message in a dialog that the close button, the background and the back key can
 * dismiss.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/label.h"

namespace korvel::checkin {

struct CheckInErrorDialogAddendum : IAddendum {
  // The finished text, not a key: whoever opens the dialog looks it up with `GetText` first.
  QString content;
};

class CheckInErrorDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, content)
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, backgroundFilter)
  TEMPLATE_FIELD(HelpButton, helpCheckInButton)

 public:
  void Initialized() override {
    helpCheckInButton->Initialized(HelpType::SouvenirCheckIn, HelpButton::Opens::Faq);
    // The background is a button of its own, so it needs its own closing handler.
    CloseOnClick(backgroundFilter);
    CloseOnClick(closeButton);
  }
  void SetContent(const QString& text) { content->SetText(text); }
};

// Says why a check-in was not possible, with a link to the help.
class CheckInErrorDialogPresenter : public DialogBasePresenter<CheckInErrorDialogView, CheckInErrorDialogAddendum> {
 public:
  Task<> Initialized() override {
    view->SetContent(addendum->content);
    co_return;
  }

 private:
  // Bound to `closeButton`, so the back key shares that button's way of closing.
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
};

}  // namespace korvel::checkin
