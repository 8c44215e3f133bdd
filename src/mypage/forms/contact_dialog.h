/*
 * Declares the contact form's pages, which add a name, its reading and an email address to the
 * common category and message. The dialog view supplies the page order and texts that the common
 * form dialog leaves open.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/widgets/small_views.h"
#include "mypage/forms/form_pages.h"

namespace korvel::mypage {

// A line of the form, with its name above it.
class ContactInputFieldView : public InputFieldBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, field)
};

class ContactDialogInputView : public FormInputView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ContactInputFieldView, inputName)
  TEMPLATE_FIELD(ContactInputFieldView, inputReadName)
  TEMPLATE_FIELD(ContactInputFieldView, inputEmail)

 public:
  // Not virtual; the dialog view calls it before `Start`.
  void Initialized();
};

class ContactDialogConfirmView : public FormConfirmView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, name)
  TEMPLATE_FIELD(Label, readName)
  TEMPLATE_FIELD(Label, email)

 public:
  // Reads the input page directly, so it must be called again after the form has been edited.
  void SetData(const ContactDialogInputView& input);
};

class ContactDialogEndView : public FormEndView {
  Q_OBJECT
  QML_ELEMENT
};

// The server takes no enquiries, so the thanks follow the confirmation without anything being sent.
class ContactDialogView : public FormDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ContactDialogInputView, inputView)
  TEMPLATE_FIELD(ContactDialogConfirmView, confirmView)

 public:
  void Initialized() override;

 private:
  void onNextButton() override;
  void UpdateTexts() override;
};

class ContactDialogPresenter : public DialogBasePresenter<ContactDialogView> {
 private:
  // Ties the back key to the close button and not to `backButton`, which would step from the
  // confirmation back to the input page.
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
};

}  // namespace korvel::mypage
