#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "mypage/titles/title_model.h"
#include "platform/ui/label_button.h"
#include "platform/ui/scroll_view.h"

namespace korvel::mypage {

// One choice of the title dialog.
class MyPageAnotherNameButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)
  VIEW_STATE(bool, isRemoveChoice, false)

 public:
  void Initialized(const MyPageAwardModel& award);
  // Marks this choice exactly when it has that id. The remove choice is never marked.
  void Select(int selectedId) { button->selected = id_ == selectedId && !isRemoveChoice; }

  Event<int> OnClickButton;

 private:
  int id_ = 0;
};

// A heading between the choices.
class MyPageAnotherNameHeaderView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, label)

 public:
  void Initialized(const QString& text) { label->SetText(text); }
};

class MyPageAnotherNameDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(ScrollView, scrollRect)
  TEMPLATE_FIELD(DefaultButton, equipSelectAwardButton)
  TEMPLATE_FIELD(LabelButton, tabAward1Button)
  TEMPLATE_FIELD(LabelButton, tabAwardConnectorButton)
  TEMPLATE_FIELD(LabelButton, tabAward2Button)
  TEMPLATE_FIELD(QQuickItem, list)
  TEMPLATE_ROW(MyPageAnotherNameButtonView, originChoice)
  TEMPLATE_ROW(MyPageAnotherNameHeaderView, originHeadline)
  TEMPLATE_FIELD(QQuickItem, listIsEmpty)

 public:
  void Initialized() override;
  // Lists the choices of the slot that is being edited.
  void SetUpView(const MyPageAnotherNameModel& model);
  // The mark, the tabs and the set button.
  void UpdateSelectAward(const MyPageAnotherNameModel& model);

  Event<TitleSlot> OnSelectedTabEvent;
  Event<int> OnSelectedAwardEvent;
  Event<> OnClickedSetButtonEvent;

 private:
  Ref<LabelButton> Tab(TitleSlot slot) const;
  void SetTabText(TitleSlot slot, const MyPageAwardModel& choice) const;

  std::vector<Ref<MyPageAnotherNameButtonView>> choices_;
};

// Composes the user's title from two awards and a connecting word.
class MyPageAnotherNameDialogPresenter
    : public DialogBasePresenter<MyPageAnotherNameDialogView, MyPageAnotherNameAddendum> {
 public:
  static Task<MyPageAnotherNameAddendum> FetchAnotherNameListAsync();
  static Task<> FetchAndOpen(Action onUpdate);

  Task<> Initialized() override;

 private:
  void OnSelectedTab(TitleSlot slot);
  void OnSelectedAward(int id);
  Task<> OnClickedSetButton();

  MyPageAnotherNameModel model_;
};

}  // namespace korvel::mypage
