#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "mypage/forms/form_pages.h"
#include "platform/text/format.h"
#include "platform/ui/animator.h"

namespace korvel::mypage {

class RequestDialogInputView : public FormInputView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized();
  int SelectedOptionAPIValue() const;
  // Can form no markup.
  QString ContentText() const { return EscapeMarkup(inputContent->Text()); }

 private:
  void UpdatePlaceholder(int position);
};

class RequestDialogConfirmView : public FormConfirmView {
  Q_OBJECT
  QML_ELEMENT
};

class RequestDialogEndView : public FormEndView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
};

class RequestDialogView : public FormDialogView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(RequestDialogInputView, inputView)
  TEMPLATE_FIELD(RequestDialogConfirmView, confirmView)
  // The two links that leave the app, with their explanation.
  TEMPLATE_FIELD(QQuickItem, links)
  TEMPLATE_FIELD(DefaultButton, faqButton)
  TEMPLATE_FIELD(DefaultButton, tessilsButton)
  // Lies over the next button while the form is incomplete.
  TEMPLATE_FIELD(DefaultButton, noSelectedButton)
  TEMPLATE_FIELD(QQuickItem, sendingView)
  TEMPLATE_FIELD(Animator, sendingAnimator)
  TEMPLATE_VALUE(QString, animationParamBoolName, "IsEnd")
  TEMPLATE_VALUE(QString, animationLastStateName, "end")

 public:
  void Initialized() override;
  // Covers the confirmation until `request` has succeeded, then shows the thanks. A failure uncovers it again.
  Task<> ShowSending(Task<> request);

  Event<> OnSend;

 private:
  void onNextButton() override;
  void UpdateTexts() override;
};

// Sends a wish or an opinion to the operator.
class RequestDialogPresenter : public DialogBasePresenter<RequestDialogView> {
 public:
  Task<> Initialized() override;

 private:
  // What the back button does follows the page, so one kept entry serves them all.
  void SetBackKey() override { view->PushBackKey(view->backButton, true); }
  Task<> SendRequestAsync();
  Task<> OpenConfirmationDialog() const;
};

}  // namespace korvel::mypage
