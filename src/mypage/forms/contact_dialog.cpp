/*
 * Runs the contact form through its input, confirmation and thanks pages, copying what was typed
 * into the confirmation labels on the way.
 */
#include "mypage/forms/contact_dialog.h"

#include "platform/text/text_table.h"

namespace korvel::mypage {

void ContactDialogInputView::Initialized() {
  category->SetOptions(GetText("MyPageContactCategoryOptions").split(','));
  inputName->Initialized("MyPageContactNamePlaceholder");
  inputReadName->Initialized("MyPageContactReadNamePlaceholder");
  inputEmail->Initialized("MyPageContactEmailPlaceholder");
}

void ContactDialogConfirmView::SetData(const ContactDialogInputView& input) {
  // The qualified name is needed, as this overload hides the one in the base class.
  FormConfirmView::SetData(input.CategoryText(), input.inputContent->Text());
  name->SetText(input.inputName->field->Text());
  readName->SetText(input.inputReadName->field->Text());
  email->SetText(input.inputEmail->field->Text());
}

void ContactDialogView::Initialized() {
  helpButton->Initialized(HelpType::MypageContact, HelpButton::Opens::Faq);
  inputView->Initialized();
  // Comes after the options and fields are set up, since it checks the form at once.
  Start(inputView);
}

void ContactDialogView::onNextButton() {
  confirmView->SetData(*inputView);
  // Input leads to Confirm, and Confirm to End.
  SetView(showsInput ? InputDialogStatus::Confirm : InputDialogStatus::End);
}

void ContactDialogView::UpdateTexts() {
  // Indexed by `InputDialogStatus`, so the order must stay Input, Confirm, End.
  static constexpr std::array kDescriptions{"MyPageContactInputDesctiption", "ContactInputDesctiption",
                                            "ContactConfirmDesctiption"};
  description->SetTextKey(kDescriptions[static_cast<size_t>(displayViewType)]);
}

}  // namespace korvel::mypage
