#pragma once

#include "api/records/questionnaire.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// A questionnaire's choices, and the two bodies that list them.
namespace korvel::start {

class StartQuestionnaireChoiceBase : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, button)
  VIEW_STATE(bool, isClicked, false)

 public:
  void SetUpView(const StartQuestionnaireChoice& choiceData);
  int ChoiceId() const { return id_; }

 protected:
  virtual void InitChoice(const StartQuestionnaireChoice& /*choiceData*/) {}

 private:
  int id_ = 0;
};

class StartQuestionnaireChoiceImage : public StartQuestionnaireChoiceBase {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, rawImageDisplay)
  TEMPLATE_FIELD(Label, textName)

 private:
  void InitChoice(const StartQuestionnaireChoice& choiceData) override;
};

class StartQuestionnaireChoiceText : public StartQuestionnaireChoiceBase {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, textContent)

 private:
  void InitChoice(const StartQuestionnaireChoice& choiceData) override { textContent->SetText(choiceData.text); }
};

class StartQuestionnaireBodyBase : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(QQuickItem, parentChoices)
  TEMPLATE_ROW(StartQuestionnaireChoiceBase, choiceTemplate)
  // A pick then drops the earlier one.
  VIEW_STATE(bool, isSingleChoice, false)

 public:
  // Fills and shows the body.
  void SetUpView(const std::vector<StartQuestionnaireChoice>& items);
  // The picked choices' ids, in the order of the screen.
  std::vector<QString> GetClickedItems() const;

  Event<> OnPicksChanged;

 private:
  void OnClickChoice(const Ref<StartQuestionnaireChoiceBase>& tapped);

  std::vector<Ref<StartQuestionnaireChoiceBase>> choices_;
};

class StartQuestionnaireMultiChoiceImageView : public StartQuestionnaireBodyBase {
  Q_OBJECT
  QML_ELEMENT
};

class StartQuestionnaireMultiChoiceTextView : public StartQuestionnaireBodyBase {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, rawImageBanner)

 public:
  // A blank name shows no banner.
  void SetBanner(const QString& image) const;
};

}  // namespace korvel::start
