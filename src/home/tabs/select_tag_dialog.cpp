/*
 * Lets the user pick the tags of a tab, from the whole catalogue or from a search shown in its
 * place. The presenter's `model_` holds the selection for both: the catalogue asks for its entries
 * by index, while the search rows are kept in `tagItems_` and updated in place. A tap changes the
 * model, then `UpdateView` redraws the lists, the count and the button. The next button hands the
 * tags back to an edit or goes on to the creation dialog.
 */
#include "home/tabs/select_tag_dialog.h"

#include "api/api_request_manager.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"
#include "home/tabs/tab_form_dialogs.h"
#include "platform/text/text_table.h"

namespace korvel::home {
namespace {

// A header marked as both gets the pick-up label, since that is tested first.
QString HeadingOf(const NewsCategoryTagDataModel& header) {
  if (header.IsPickUp) return GetText("NewsCategoryDialog-TagSelect-PickUpLabel");
  if (header.IsPopular) return GetText("NewsCategoryDialog-TagSelect-PopularLabel");
  return GetText("NewsCategoryDialog-TagSelect-ListLabel");
}

}  // namespace

void NewsCategorySelectTagDialogView::Initialized() {
  helpButton->Initialized(HelpType::None);
  dynamicScrollRect->OnUpdateItemEvent.Subscribe(this, &NewsCategorySelectTagDialogView::OnUpdateItem);
  // Entering the search box shows an empty result list; rows come with the first change of the
  // text.
  searchBox->OnSelect.Subscribe(this, [this](const QString&) { SetUpViewSearchResult(); });
  SetSearching(false);
}

void NewsCategorySelectTagDialogView::OnUpdateItem(int index, const Ref<NewsCategoryTagListItemSet>& row) {
  const auto [entry, selectable] = GetViewModelByIndexFunc(index);
  if (!entry) return;
  if (entry->IsHeader) {
    row->SetUpView(HeadingOf(*entry));
    return;
  }
  row->SetUpView(*entry, selectable);
  // Assigned, not subscribed, so filling the same row again replaces its handler instead of adding
  // a second.
  row->OnClickedTagItemFunc = [this](int tagId) { OnClickedTagItemEvent.Raise(tagId); };
}

void NewsCategorySelectTagDialogView::SetUpView(const NewsCategoryTagsListModel& model) {
  using Kind = NewsCategoryTagListScrollRect::ITEM_TYPE;
  std::vector<Kind> kinds;
  for (int index = 0; index < model.ListCount(); ++index) {
    kinds.push_back(model.GetViewModelByIndex(index)->IsHeader ? Kind::HEADER : Kind::TAG);
  }
  // The scroll view needs the kind of each entry before `UpdateView` can draw the rows.
  dynamicScrollRect->CalcViewData(kinds);
  catalogueIsEmpty->setVisible(kinds.empty());
  UpdateView(model);
}

void NewsCategorySelectTagDialogView::UpdateView(const NewsCategoryTagsListModel& model) {
  dynamicScrollRect->UpdateView();
  UpdateTagRows(tagItems_, model, model.CanSelectMore());
  ShowSelectedCount(countSelectNumText, model);
  const int count = model.SelectedTagCount();
  // With a limit of 3, no tags leave the button muted but usable, so that a tap can explain what
  // is missing. One to three make it normal, and four would block it.
  nextButton->interactable = count <= model.SelectableMaxTagLimit;
  nextButton->muted = count < 1 || count > model.SelectableMaxTagLimit;
}

void NewsCategorySelectTagDialogView::SetUpViewSearchResult() {
  // Selecting the box again during a search must not clear the results, as `SetSearching` would.
  if (!IsShowSearchResult()) SetSearching(true);
}

void NewsCategorySelectTagDialogView::UpdateViewSearchResult(const NewsCategoryTagsListModel& model,
                                                             const TagModels& results) {
  if (!IsShowSearchResult()) return;
  tagItems_ = FillTagRows(searchResults, tagBase, results, model.CanSelectMore(), OnClickedTagItemEvent);
  searchResultIsEmpty->setVisible(results.empty());
  scrollRectSearchResult->SetVerticalNormalizedPosition(1);
}

void NewsCategorySelectTagDialogView::ClearViewSearchResult() {
  // Searching ends before the text is emptied, so a change event from `SetText` finds the
  // catalogue showing and is ignored by `UpdateViewSearchResult`.
  SetSearching(false);
  searchBox->EndEditing();
  searchBox->SetText({});
}

void NewsCategorySelectTagDialogView::SetSearching(bool isSearching) {
  dynamicScrollRect->scrollRect->setVisible(!isSearching);
  scrollRectSearchResult->setVisible(isSearching);
  searchResultIsEmpty->setVisible(false);
  ClearRows(searchResults);
  // These are the rows that were just cleared, and `UpdateView` would otherwise go on updating
  // them.
  tagItems_.clear();
}

Task<NewsCategorySelectTagsAddendum> NewsCategorySelectTagDialogPresenter::FetchDataAsync() {
  const auto answer =
      co_await Accepted(Api().Request<NewsCategorySelectTagsRequestData>(ApiPaths::CategoryTabsGetTags));
  co_return NewsCategorySelectTagsAddendum{.result = answer.result};
}

Task<> NewsCategorySelectTagDialogPresenter::Initialized() {
  using Self = NewsCategorySelectTagDialogPresenter;
  model_.SetModelData(addendum->result, addendum->createdTabNum);
  model_.SetSelectedTags(addendum->selectedTags);
  // Must be set before `SetUpView`, whose drawing asks for entries through it. It reads the model
  // at each call, so the rows get the current selection and limit.
  view->GetViewModelByIndexFunc = [this](int index) {
    return std::pair(model_.GetViewModelByIndex(index), model_.CanSelectMore());
  };
  view->SetUpView(model_);

  RegisterClickListener(view->nextButton, this, &Self::OnClickNextButton);
  view->OnClickedTagItemEvent.Subscribe(this, &Self::OnClickTagItem);
  view->searchBox->OnValueChanged.Subscribe(this, &Self::OnSearchExecute);
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  co_return;
}

void NewsCategorySelectTagDialogPresenter::OnClickTagItem(int tagId) {
  const auto tag = model_.GetDataByTagId(tagId);
  // A selected tag can always be taken out, even at the limit; only adding needs room. An unknown
  // id does nothing.
  if (!tag || (!tag->IsSelected && !model_.CanSelectMore())) return;
  tag->IsSelected = !tag->IsSelected;
  // All rows are updated, not just the tapped one, because reaching or leaving the limit changes
  // whether the others can be selected.
  view->UpdateView(model_);
}

void NewsCategorySelectTagDialogPresenter::OnClickNextButton() {
  if (model_.SelectedTagCount() < 1) {
    OpenMessageDialog({.content = GetText(kNoTagsMessageKey)});
  } else if (addendum->isEdit) {
    if (addendum->updateTagAction) addendum->updateTagAction(model_.SelectedTags());
    view->Close();
  } else {
    // This dialog is not closed here. The callback keeps the presenter alive and redraws the
    // selection from `model_` when the creation dialog calls it.
    DialogManager::ChangeScreen<NewsCategoryCreateTabDialogPresenter>(
        {.selection = {model_.SelectedTags(), model_.SelectableMaxTagLimit},
         .CreatedTabNum = model_.CreatedTabNum,
         .onUpdateNewsCategories = addendum->onUpdateNewsCategories,
         .onUpdateTagsSelectStatus = [self = Shared(this)] { self->view->UpdateView(self->model_); }});
  }
}

void NewsCategorySelectTagDialogPresenter::OnSearchExecute(const QString& word) {
  view->UpdateViewSearchResult(model_, model_.Search(word));
}

void NewsCategorySelectTagDialogPresenter::OnClickBackButton() {
  // The first press during a search only returns to the catalogue, with the selection kept in
  // `model_`; the next one closes the dialog.
  if (view->IsShowSearchResult()) {
    view->ClearViewSearchResult();
  } else {
    view->Close();
  }
}

}  // namespace korvel::home
