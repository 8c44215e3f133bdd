#pragma once

#include "framework/dialogs/common_dialogs.h"
#include "framework/services/help/help_button.h"
#include "home/tabs/tag_list_views.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label_button.h"

// The two dialogs that name a tab over a list of its tags: one creates it, the other edits it.
namespace korvel::home {

inline constexpr auto kNoTagsMessageKey = "NewsCategoryAlertDialog-SelectedTagsNotEnough-Content";

class TabFormView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(InputField, inputField)
  TEMPLATE_FIELD(Label, countSelectNumText)
  TEMPLATE_FIELD(QQuickItem, tagList)
  TEMPLATE_ROW(NewsCategoryTagListItem, tagBase)
  TEMPLATE_VALUE(int, tabNameCharacterLimit, 12)

 public:
  void Initialized() override;

  QString InputText() const { return inputField->Text(); }
  // False when the name or the lack of tags keeps the tab from being saved, which the user has then been told.
  bool Validate(bool lacksTags) const;
  // Makes a row for each ticked tag. A row that is unticked later stays, and can be ticked again.
  void SetUpTags(const TagSelection& selection);

  Event<int> OnClickedTagItemEvent;

 protected:
  // The key of the message about the name; empty when it will do.
  QString NameProblem() const;
  // Shows the ticks and their count. The button's grey is only a hint: a tap on it explains what is wrong.
  void UpdateSelectedStatusUI(const TagSelection& selection, const Ref<LabelButton>& submitButton);

 private:
  TagRows tagItems_;
};

struct NewsCategoryCreateTabAddendum : IAddendum {
  // The very tags of the selection dialog underneath, so that a tick changed here changes there too.
  TagSelection selection;
  int CreatedTabNum = 0;
  // The home screen's refresh of its tabs.
  AsyncAction onUpdateNewsCategories;
  // Runs after each change of a tick.
  Action onUpdateTagsSelectStatus;
};

class NewsCategoryCreateTabDialogView : public TabFormView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, createButton)

 public:
  // Proposes a numbered name.
  void SetUpView(const NewsCategoryCreateTabAddendum& addendum);
  void UpdateView(const TagSelection& selection) { UpdateSelectedStatusUI(selection, createButton); }
};

class NewsCategoryCreateTabDialogPresenter
    : public DialogBasePresenter<NewsCategoryCreateTabDialogView, NewsCategoryCreateTabAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnClickTagItem(int tagId);
  Task<> OnClickCreateButton();
};

struct NewsCategoryEditTabAddendum : IAddendum {
  NewsCategoryCustomTabData Tab;
  int SelectableMaxTagLimit = 0;
  // Awaited after the tab was updated or deleted.
  AsyncAction onUpdateNewsCategories;
};

class NewsCategoryEditTabDialogView : public TabFormView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, decideButton)
  TEMPLATE_FIELD(DefaultButton, deleteButton)
  TEMPLATE_FIELD(DefaultButton, editTagsButton)
  TEMPLATE_FIELD(Label, searchWord)
  // Such a tab shows its word in place of the tags, and only its name can change.
  VIEW_STATE(bool, isSearchWordTab, false)

 public:
  void SetUpView(const NewsCategoryTabEditModel& model);
  void UpdateView(const NewsCategoryTabEditModel& model);
  // Also makes the rows anew.
  void UpdateViewForce(const NewsCategoryTabEditModel& model);

 private:
  void UpdateAddSearchWordSelectedStatusUI(const QString& currentName);
};

class NewsCategoryEditTabDialogPresenter
    : public DialogBasePresenter<NewsCategoryEditTabDialogView, NewsCategoryEditTabAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // The entry stays, since the dialog may stay open behind its question.
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }
  void OnClickTagItem(int tagId);
  Task<> OnClickEditTagsButton();
  void UpdateSelectTag(const TagModels& tags);
  Task<> OnClickDecideButton();
  Task<> OnClickDeleteButton();
  Task<> DeleteTab(Ref<CommonSelectDialogView> question);
  Task<> OnClickBackButton();

  NewsCategoryTabEditModel model_;
};

}  // namespace korvel::home
