#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"

// What the request form and the contact form have in common.
namespace korvel::mypage {

enum class InputDialogStatus { Input, Confirm, End };

// A category and a message. The list's first entry stands for no category.
class FormInputView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Dropdown, category)
  TEMPLATE_FIELD(InputField, inputContent)

 public:
  bool HasCategory() const { return category->Value() > 0; }
  bool HasContent() const { return !inputContent->Text().isEmpty(); }
  QString CategoryText() const { return category->Caption(); }

  // Of any of the page's fields.
  Event<> onEndEdit;
  Event<> onFocuse;
  Event<> onSelectDropDown;

 protected:
  void OnCreated() override;
};

// The category and the message, to be read before they are sent.
class FormConfirmView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, category)
  TEMPLATE_FIELD(Label, content)

 public:
  void SetData(const QString& categoryText, const QString& contentText);
};

// The thanks once the form has been sent. Its texts are fixed, so it is given nothing to show.
class FormEndView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, description)
};

// A dialog that leads from its input page through a confirmation to the thanks. The template shows the parts that
// belong to the present page.
class FormDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(Label, description)
  TEMPLATE_FIELD(DefaultButton, backButton)
  TEMPLATE_FIELD(DefaultButton, nextButton)
  TEMPLATE_FIELD(DefaultButton, closeButton)
  // Blocks the way to the confirmation while the form is incomplete or being typed in.
  TEMPLATE_FIELD(QQuickItem, maskNextButton)
  VIEW_STATE(bool, showsInput, true)
  VIEW_STATE(bool, showsConfirm, false)
  VIEW_STATE(bool, showsEnd, false)
  VIEW_STATE(bool, incomplete, true)

 protected:
  // Wires the buttons and the mask, and shows the input page.
  void Start(const Ref<FormInputView>& input);
  void SetView(InputDialogStatus page);
  void onBackButton();
  virtual void onNextButton() = 0;
  virtual void UpdateTexts() = 0;

  InputDialogStatus displayViewType = InputDialogStatus::Input;

 private:
  void OnCheck(const FormInputView& input);
};

}  // namespace korvel::mypage
