/*
 * Declares the guide dialog: an addendum that carries the fetched topics, a button per topic, and
 * the presenter that links clicks to pages. A button raises its topic's id, and the presenter uses
 * the same id to find the button again when marks change.
 */
#pragma once

#include "api/records/missions.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"

namespace korvel::mypage {

struct BeginnerDialogAddendum : IAddendum {
  BeginnersRequestData beginnersRequestData;
};

// One topic of the guide.
class BeginnerButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, label)
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(QQuickItem, newMark)

 public:
  void Initialized(const Beginners& beginner);
  void SetActiveNewMark(bool isNew) { newMark->setVisible(isNew); }

  Event<int> OnClickButton;
};

class BeginnerDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, buttonList)
  TEMPLATE_ROW(BeginnerButtonView, buttonTemplate)
  TEMPLATE_FIELD(QQuickItem, emptyNote)

 public:
  void Initialized() override;
  // Also hides the empty note, which therefore stays as the template has it when there are no
  // topics.
  Ref<BeginnerButtonView> CreateButton(const Beginners& beginner);
};

// The guide for new users: a list of topics, each of which opens a page.
class BeginnerDialogPresenter : public DialogBasePresenter<BeginnerDialogView, BeginnerDialogAddendum> {
 public:
  // Static, because the list is needed before a presenter exists.
  static Task<BeginnerDialogAddendum> FetchBeginnersAsync(bool needLoadingAnimation);

  Task<> Initialized() override;

 private:
  static Task<BeginnerDetailRequestData> FetchBeginnerDetailAsync(int id);
  Task<> ChangeBeginnerWebViewDialog(int id);
  Task<> RefreshNewMarks();

  // Topic id to button, with one entry per id.
  std::map<int, Ref<BeginnerButtonView>> buttons_;
};

}  // namespace korvel::mypage
