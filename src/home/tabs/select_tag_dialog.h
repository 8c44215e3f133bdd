#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "home/tabs/tag_list_views.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label_button.h"

namespace korvel::home {

struct NewsCategorySelectTagsAddendum : IAddendum {
  NewsCategorySelectTagsResultData result;

  // For a new tab: both are passed on to the dialog that names it.
  int createdTabNum = 0;
  AsyncAction onUpdateNewsCategories;

  // For an existing tab: the ids to start with, and who receives the ticked tags.
  bool isEdit = false;
  std::vector<int> selectedTags;
  std::function<void(const TagModels&)> updateTagAction;
};

class NewsCategorySelectTagDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(InputField, searchBox)
  TEMPLATE_FIELD(LabelButton, nextButton)
  TEMPLATE_FIELD(Label, countSelectNumText)
  TEMPLATE_FIELD(NewsCategoryTagListScrollRect, dynamicScrollRect)
  TEMPLATE_FIELD(QQuickItem, catalogueIsEmpty)
  TEMPLATE_FIELD(ScrollView, scrollRectSearchResult)
  TEMPLATE_FIELD(QQuickItem, searchResults)
  TEMPLATE_ROW(NewsCategoryTagListItem, tagBase)
  TEMPLATE_FIELD(QQuickItem, searchResultIsEmpty)

 public:
  void Initialized() override;
  void SetUpView(const NewsCategoryTagsListModel& model);
  // Shows the model's ticks and count in both lists.
  void UpdateView(const NewsCategoryTagsListModel& model);

  bool IsShowSearchResult() const { return scrollRectSearchResult->isVisible(); }
  // Enters the search, with no results yet.
  void SetUpViewSearchResult();
  void UpdateViewSearchResult(const NewsCategoryTagsListModel& model, const TagModels& results);
  // Leaves the search.
  void ClearViewSearchResult();

  // A row's entry, and whether a further tag may be ticked.
  std::function<std::pair<NewsCategoryTagDataModel::Ptr, bool>(int index)> GetViewModelByIndexFunc;
  Event<int> OnClickedTagItemEvent;

 private:
  void OnUpdateItem(int index, const Ref<NewsCategoryTagListItemSet>& row);
  void SetSearching(bool isSearching);

  TagRows tagItems_;
};

// Lets the user tick the tags of a new or an existing tab.
class NewsCategorySelectTagDialogPresenter
    : public DialogBasePresenter<NewsCategorySelectTagDialogView, NewsCategorySelectTagsAddendum> {
 public:
  // An addendum that holds only the catalogue.
  static Task<NewsCategorySelectTagsAddendum> FetchDataAsync();

  Task<> Initialized() override;

 private:
  // The entry stays, since a press may only leave the search.
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }
  void OnClickTagItem(int tagId);
  void OnClickNextButton();
  void OnSearchExecute(const QString& word);
  void OnClickBackButton();

  NewsCategoryTagsListModel model_;
};

}  // namespace korvel::home
