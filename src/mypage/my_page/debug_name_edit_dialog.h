#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace korvel::mypage {

struct DebugNameEditDialogAddendum : IAddendum {
  // Gets the name once the server has taken it.
  std::function<void(QString)> sended;
};

class DebugNameEditDialogInputView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, inputContent)

 public:
  QString ContentText() const { return inputContent->Text(); }
};

// Says that the name has been changed. Its text is fixed.
class DebugNameEditDialogEndView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, description)
};

class DebugNameEditDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DebugNameEditDialogInputView, inputView)
  TEMPLATE_FIELD(DebugNameEditDialogEndView, endView)
  TEMPLATE_FIELD(DefaultButton, sendButton)
};

// The my-page screen's plain way to change the name, without a confirmation.
class DebugNameEditDialogPresenter : public DialogBasePresenter<DebugNameEditDialogView, DebugNameEditDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> SendRequestAsync();
};

}  // namespace korvel::mypage
