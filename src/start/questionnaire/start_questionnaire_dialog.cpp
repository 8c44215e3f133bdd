/*
 * Shows one questionnaire and sends its answer or its refusal. The presenter first checks that the
 * questionnaire can be shown, then lets the view choose a body for the type and fill it, and only
 * then links the send and skip buttons. Changes in the picks and in the free text both lead to
 * `UpdateSendButton`, which decides anew whether an answer can be sent. Either button ends by
 * closing the dialog.
 */
#include "start/questionnaire/start_questionnaire_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "framework/device/log_utility.h"
#include "platform/text/text_table.h"

namespace korvel::start {
namespace {

using enum QuestionnarieTypes;

// Another value than these two, such as 1, shows the free text area but does not demand an entry.
constexpr int kNoFreeText = 0;
constexpr int kRequiredFreeText = 2;

// Accepts the types 1 to 4 that have at least one choice. A type of 0 or 5 is refused here, since
// `SetUpView` would otherwise treat it as a text questionnaire with several picks.
bool CanBeAsked(const StartQuestionnaire& questionary) {
  const auto type = static_cast<QuestionnarieTypes>(questionary.type);
  return type >= ThumbnailMultiChoice && type <= TextSingleChoice && !questionary.items.empty();
}

}  // namespace

Task<> OpenQuestionnaireDialog(QuestionnaireAddendum addendum) {
  return DialogManager::ChangeScreen<StartQuestionnaireDialogPresenter>(std::move(addendum));
}

void StartQuestionnaireDialogView::SetUpView(const StartQuestionnaire& questionary) {
  const auto type = static_cast<QuestionnarieTypes>(questionary.type);
  // The type fixes both the body and the way of picking: 3 gives pictures with a single pick, 2
  // gives texts with several. Only the text body has a banner.
  if (type == ThumbnailMultiChoice || type == ThumbnailSingleChoice) {
    body_ = multiChoiceImageView;
  } else {
    body_ = multiChoiceTextView;
    multiChoiceTextView->SetBanner(questionary.image);
  }
  body_->isSingleChoice = type == ThumbnailSingleChoice || type == TextSingleChoice;
  body_->SetUpView(questionary.items);
  body_->OnPicksChanged.Subscribe(this, &StartQuestionnaireDialogView::UpdateSendButton);
  // Must follow the choice of `body_`, because the input handler linked here reads the picks
  // through it.
  SetFreeArea(questionary);

  textQuestion->SetText(questionary.text);
  textInstruction->setVisible(!body_->isSingleChoice);
  textFootnote->SetText(GetText("QuestionnaireFootnoteBonus", questionary.get_point));
  textButtonSkip->SetTextKey(questionary.skip_enabled ? "QuestionnaireButtonTextSkip"
                                                      : "QuestionnaireButtonTextSkipNever");
  // No event has come from the user yet, so the button's first state is set by hand; with nothing
  // picked it starts disabled.
  UpdateSendButton();
}

void StartQuestionnaireDialogView::SetFreeArea(const StartQuestionnaire& questionary) {
  needsFreeText_ = questionary.free_area_type == kRequiredFreeText;
  freeArea->setVisible(questionary.free_area_type != kNoFreeText);
  freeAreaDiscriptionText->SetText(questionary.free_area_discription);
  freeAreaInputField->placeholderLabel->SetText(questionary.free_area_default);
  freeAreaInputField->OnValueChanged.Subscribe(this, [this](const QString&) { UpdateSendButton(); });
}

void StartQuestionnaireDialogView::UpdateSendButton() const {
  // At least one pick is needed in each case. When the free text is required, a pick with an empty
  // field still leaves the button disabled.
  buttonSend->interactable = !GetClickedQuestionnaireItems().empty() && !(needsFreeText_ && GetFreeText().isEmpty());
}

Task<> StartQuestionnaireDialogPresenter::Initialized() {
  // Linked before the check below, so the caller's close event is already in place when the dialog
  // closes early.
  view->OnClose.Subscribe(view, addendum->closeEvent);
  if (!CanBeAsked(Questionary())) {
    LogUtility::PrintWarning(this, "Init",
                             HasAddendum() ? "Addendum received BUT missing necessary data. Closing..."
                                           : "No Addendum received. Closing...");
    co_return view->Close(true);
  }
  view->SetUpView(Questionary());
  RegisterClickListener(view->buttonSend, this, &StartQuestionnaireDialogPresenter::SendQuestionnaireAnswers);
  RegisterClickListener(view->buttonSkip, this, &StartQuestionnaireDialogPresenter::SkipQuestionnaire);
}

Task<> StartQuestionnaireDialogPresenter::SendQuestionnaireAnswers() {
  // The dialog stays open until the request has ended, and the picks and the text are read from
  // the view before that wait.
  co_await Api().Request(ApiPaths::HomesAnswer, HomesAnswerFormData{.QuestionaryId = Questionary().questionary_id,
                                                                    .Ids = view->GetClickedQuestionnaireItems(),
                                                                    .FreeText = view->GetFreeText()});
  view->Close();
}

void StartQuestionnaireDialogPresenter::SkipQuestionnaire() const {
  // Unlike the answer, the skip is not awaited, so the dialog closes without waiting for the
  // server.
  Api().Request(ApiPaths::HomesSkipAnswer, HomesSkipAnswerFormData{.QuestionaryId = Questionary().questionary_id});
  view->Close();
}

}  // namespace korvel::start
