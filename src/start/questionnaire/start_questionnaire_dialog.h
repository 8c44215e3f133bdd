/*
 * Declares the questionnaire dialog, whose presenter holds the server's data and whose view holds
 * the user's picks and text. The view hands both out as plain values, so the presenter needs to
 * know nothing of the two kinds of body.
 */
#pragma once

#include "contracts/start.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/input_field.h"
#include "start/questionnaire/questionnaire_choices.h"

namespace korvel::start {

// Numbered as the server numbers them.
enum class QuestionnarieTypes { ThumbnailMultiChoice = 1, TextMultiChoice, ThumbnailSingleChoice, TextSingleChoice };

// Holds both bodies in its template and works with the one that suits the type, through their
// common base.
class StartQuestionnaireDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, textQuestion)
  TEMPLATE_FIELD(Label, textInstruction)
  TEMPLATE_FIELD(Label, textFootnote)
  TEMPLATE_FIELD(Label, textButtonSkip)
  TEMPLATE_FIELD(Button, buttonSend)
  TEMPLATE_FIELD(Button, buttonSkip)
  TEMPLATE_FIELD(StartQuestionnaireMultiChoiceImageView, multiChoiceImageView)
  TEMPLATE_FIELD(StartQuestionnaireMultiChoiceTextView, multiChoiceTextView)
  TEMPLATE_FIELD(QQuickItem, freeArea)
  TEMPLATE_FIELD(Label, freeAreaDiscriptionText)
  TEMPLATE_FIELD(InputField, freeAreaInputField)

 public:
  void SetUpView(const StartQuestionnaire& questionary);
  // Needs `SetUpView` to have run, since `body_` is unset before it; the presenter links the send
  // button only afterwards.
  std::vector<QString> GetClickedQuestionnaireItems() const { return body_->GetClickedItems(); }
  QString GetFreeText() const { return freeAreaInputField->Text(); }

 private:
  void SetFreeArea(const StartQuestionnaire& questionary);
  void UpdateSendButton() const;

  // Points to one of the two template bodies, chosen by `SetUpView`.
  Ref<StartQuestionnaireBodyBase> body_;
  // True only when the free text must be filled in before sending.
  bool needsFreeText_ = false;
};

// The server's questionnaire, to answer or to skip. It closes at once when there is nothing to ask.
class StartQuestionnaireDialogPresenter
    : public DialogBasePresenter<StartQuestionnaireDialogView, QuestionnaireAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // Refers into the addendum and copies nothing, so the reference must not outlive it.
  const StartQuestionnaire& Questionary() const { return addendum->data.result.questionary; }
  Task<> SendQuestionnaireAnswers();
  void SkipQuestionnaire() const;
};

}  // namespace korvel::start
