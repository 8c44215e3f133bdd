/*
 * Handles what the two forms share: input events, page changes, and the mask over the next button.
 */
#include "mypage/forms/form_pages.h"

namespace korvel::mypage {

void FormInputView::OnCreated() {
  category->OnValueChanged.Subscribe(this, [this](int) { onSelectDropDown.Raise(); });
  // Searching all descendants also catches fields that a derived page adds, such as the contact
  // form's name and email.
  for (const auto& field : Descendants<InputField>(this)) {
    field->OnSelect.Subscribe(this, [this](const QString&) { onFocuse.Raise(); });
    field->OnEndEdit.Subscribe(this, [this](const QString&) { onEndEdit.Raise(); });
  }
}

void FormConfirmView::SetData(const QString& categoryText, const QString& contentText) {
  category->SetText(categoryText);
  content->SetText(contentText);
}

void FormDialogView::Start(const Ref<FormInputView>& input) {
  RegisterClickListener(backButton, this, &FormDialogView::onBackButton);
  RegisterClickListener(nextButton, this, &FormDialogView::onNextButton);
  CloseOnClick(closeButton);
  const auto check = [this, input] { OnCheck(*input); };
  // The mask goes up as soon as a field is selected and comes down at the end of editing only if
  // category and message are both filled.
  input->onFocuse.Subscribe(this, [this] { maskNextButton->setVisible(true); });
  input->onEndEdit.Subscribe(this, check);
  input->onSelectDropDown.Subscribe(this, check);
  // Masks an empty form from the start, before there is any event.
  check();
  SetView(InputDialogStatus::Input);
}

void FormDialogView::SetView(InputDialogStatus page) {
  displayViewType = page;
  showsInput = page == InputDialogStatus::Input;
  showsConfirm = page == InputDialogStatus::Confirm;
  showsEnd = page == InputDialogStatus::End;
  // Comes last, because the overrides read the page and the flags set above.
  UpdateTexts();
}

void FormDialogView::onBackButton() {
  if (displayViewType == InputDialogStatus::Confirm) return SetView(InputDialogStatus::Input);
  Close();
}

void FormDialogView::OnCheck(const FormInputView& input) {
  incomplete = !input.HasCategory() || !input.HasContent();
  maskNextButton->setVisible(incomplete);
}

}  // namespace korvel::mypage
