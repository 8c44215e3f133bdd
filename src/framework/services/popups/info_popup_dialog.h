#pragma once

#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::framework {

struct InfoPopupDialogAddendum : IAddendum {
  // Of the operator's message thread.
  int id = 0;
  // Runs once: when the user comes back from the chat, or when the chat could not be opened.
  Action closeEvent;
};

class InfoPopupDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, openButton)
};

// Announces a message of the operator. Its only way out leads into the chat; the back key passes it by.
class InfoPopupDialogPresenter : public DialogBasePresenter<InfoPopupDialogView, InfoPopupDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> OnClickOpenButtonEvent();
  Task<> CloseInfoEvent();
};

}  // namespace korvel::framework
