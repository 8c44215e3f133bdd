/*
 * Builds a questionnaire's choices as rows and keeps track of which are picked. `SetUpView` of a
 * body creates the rows and links each button to `OnClickChoice`, which changes the `isClicked`
 * flags and then raises one event. The flags are the only record of the picks, and
 * `GetClickedItems` reads them afresh.
 */
#include "start/questionnaire/questionnaire_choices.h"

#include "api/assets_load_manager.h"
#include "framework/screens/button_utility.h"
#include "framework/shared/rows.h"

namespace korvel::start {
namespace {

// A picture that cannot be had keeps the template's own.
Task<> LoadPicture(Ref<Picture> picture, QString name) {
  // The parameters are copies because the callers do not await this task, and references could
  // dangle once it is suspended.
  const QImage image = co_await AssetsLoadManager::LoadAssets("Questionnaires/" + name, picture->Image());
  picture->SetImage(image);
}

}  // namespace

void StartQuestionnaireChoiceBase::SetUpView(const StartQuestionnaireChoice& choiceData) {
  // The id is stored here for each kind of choice, so an override of `InitChoice` only fills its
  // own content.
  id_ = choiceData.id;
  InitChoice(choiceData);
}

void StartQuestionnaireChoiceImage::InitChoice(const StartQuestionnaireChoice& choiceData) {
  textName->SetText(choiceData.text);
  LoadPicture(rawImageDisplay, choiceData.image);
}

void StartQuestionnaireBodyBase::SetUpView(const std::vector<StartQuestionnaireChoice>& items) {
  setVisible(true);
  choices_ = FillRows(parentChoices, choiceTemplate, items, [this](const auto& choice, const auto& item) {
    choice->SetUpView(item);
    RegisterClickListener(choice->button, this, &StartQuestionnaireBodyBase::OnClickChoice, choice);
  });
}

void StartQuestionnaireBodyBase::OnClickChoice(const Ref<StartQuestionnaireChoiceBase>& tapped) {
  for (const auto& choice : choices_) {
    if (choice == tapped) {
      // A second tap takes a pick back, even in single choice: with A picked, tapping B leaves
      // only B, and tapping B again leaves none.
      choice->isClicked = !choice->isClicked;
    } else if (isSingleChoice) {
      choice->isClicked = false;
    }
  }
  // Raised after the loop, so listeners see the final picks and not a state with two picks in a
  // single choice.
  OnPicksChanged.Raise();
}

std::vector<QString> StartQuestionnaireBodyBase::GetClickedItems() const {
  std::vector<QString> ids;
  for (const auto& choice : choices_) {
    if (choice->isClicked) ids.push_back(QString::number(choice->ChoiceId()));
  }
  return ids;
}

void StartQuestionnaireMultiChoiceTextView::SetBanner(const QString& image) const {
  const bool hasBanner = !image.trimmed().isEmpty();
  rawImageBanner->setVisible(hasBanner);
  if (hasBanner) LoadPicture(rawImageBanner, image);
}

}  // namespace korvel::start
