#pragma once

#include "framework/dialogs/dialog_base_presenter.h"

namespace korvel::framework {

struct InfoPopupDialogAddendum : IAddendum {
  // Of the operator's message thread.
  int id = 0;
  // Runs once: when the user comes back from the chat, or when the chat could not be opened.
  Action closeEvent;
};

// What the popup keeps of its opening: the thread, and the handler that must run exactly once.
class InfoPopupDialogModel {
 public:
  InfoPopupDialogModel(int id, Action closeEvent) : id_(id), closeEvent_(std::move(closeEvent)) {}
  int Id() const { return id_; }
  void Close() { Invoke(std::exchange(closeEvent_, nullptr)); }

 private:
  int id_;
  Action closeEvent_;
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

  std::optional<InfoPopupDialogModel> model;
};

}  // namespace korvel::framework
