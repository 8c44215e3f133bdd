/*
 * Presenters change the ticks in a tag model, then have the view redraw its rows, count and submit
 * button from it. Both views share the name check and the tag rows of TabFormView. The submit
 * handlers validate first, then await the request and the refresh of the tabs, and only then
 * close. The creating dialog works on tag objects it shares with the dialog beneath, while the
 * editing one fills a model of its own.
 */
#include "home/tabs/tab_form_dialogs.h"

#include "api/api_request_manager.h"
#include "api/bodies/category_tabs.h"
#include "framework/services/string_utility.h"
#include "framework/shared/refusal.h"
#include "framework/shared/typed_text.h"
#include "home/tabs/select_tag_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::home {
namespace {

// Offsets each digit's value from the full-width zero, so 12 becomes １２. The number must not be
// negative, since digitValue gives -1 for a minus sign.
QString FullWidth(int number) {
  QString digits = ToText(number);
  for (QChar& digit : digits) digit = QChar(u'０' + digit.digitValue());
  return digits;
}

// The selection is const but holds pointers to its tags, so the flip reaches everyone who shares
// the tag object. An id that is not in the selection is ignored.
void ToggleTag(const TagSelection& selection, int tagId) {
  if (const auto tag = selection.GetDataByTagId(tagId)) tag->IsSelected = !tag->IsSelected;
}

}  // namespace

void TabFormView::Initialized() {
  inputField->characterLimit = tabNameCharacterLimit;
  EscapeOnEndEdit(inputField);
}

// Typing stops at the limit, but escaping the angle brackets can take the name beyond it.
QString TabFormView::NameProblem() const {
  // Trimming serves the test for blankness only: a name of spaces is refused, but spaces around a
  // real name stay and count towards the limit. With a limit of 12, a name of 12 UTF-16 units
  // passes and one of 13 does not.
  if (InputText().trimmed().isEmpty()) return "NewsCategoryAlertDialog-TabsNameIsEmpty-Content";
  if (InputText().size() > tabNameCharacterLimit) return "NewsCategoryAlertDialog-TabsNameIsOverflow-Content";
  return {};
}

bool TabFormView::Validate(bool lacksTags) const {
  QString problem = NameProblem();
  // The name comes first, so a user with both problems hears of the tags only once the name is put
  // right.
  if (problem.isEmpty() && lacksTags) problem = kNoTagsMessageKey;
  if (!problem.isEmpty()) OpenMessageDialog({.content = GetText(problem)});
  return problem.isEmpty();
}

void TabFormView::SetUpTags(const TagSelection& selection) {
  tagItems_ = FillTagRows(tagList, tagBase, selection.SelectedTags(), true, OnClickedTagItemEvent);
}

void TabFormView::UpdateSelectedStatusUI(const TagSelection& selection, const Ref<LabelButton>& submitButton) {
  UpdateTagRows(tagItems_, selection, true);
  ShowSelectedCount(countSelectNumText, selection);
  const int count = selection.SelectedTagCount();
  // With a limit of 3, no ticks or 4 ticks mute the button, and so does a bad name with 1 to 3
  // ticks.
  submitButton->muted = count < 1 || count > selection.SelectableMaxTagLimit || !NameProblem().isEmpty();
}

void NewsCategoryCreateTabDialogView::SetUpView(const NewsCategoryCreateTabAddendum& addendum) {
  // A CreatedTabNum of 2 proposes a name numbered ３. The name goes in before UpdateView, because
  // the button's state depends on the text.
  inputField->SetText(
      Format(GetText("NewsCategoryDialog-TabCreate-DefaultNameFormat"), FullWidth(addendum.CreatedTabNum + 1)));
  SetUpTags(addendum.selection);
  UpdateView(addendum.selection);
}

Task<> NewsCategoryCreateTabDialogPresenter::Initialized() {
  view->SetUpView(*addendum);
  view->helpButton->Initialized(HelpType::None);
  RegisterClickListener(view->createButton, this, &NewsCategoryCreateTabDialogPresenter::OnClickCreateButton);
  view->OnClickedTagItemEvent.Subscribe(this, &NewsCategoryCreateTabDialogPresenter::OnClickTagItem);
  view->inputField->OnValueChanged.Subscribe(this, [this](const QString&) { view->UpdateView(addendum->selection); });
  co_return;
}

void NewsCategoryCreateTabDialogPresenter::OnClickTagItem(int tagId) {
  ToggleTag(addendum->selection, tagId);
  view->UpdateView(addendum->selection);
  Invoke(addendum->onUpdateTagsSelectStatus);
}

Task<> NewsCategoryCreateTabDialogPresenter::OnClickCreateButton() {
  const std::vector<int> tagIds = TagIdsOf(addendum->selection.SelectedTags());
  if (!view->Validate(tagIds.empty())) co_return;
  co_await Accepted(Api().Request<UsersChangeNameRequestData>(
      ApiPaths::CategoryTabsAdd, NewsCategoryCreateTabFormData{.Name = view->InputText(), .TagIds = tagIds}));
  co_await Invoke(addendum->onUpdateNewsCategories);
  // Subscribed before Close so that the event cannot be missed. It clears the selection dialog
  // underneath as well.
  view->OnClose.Subscribe(view, [] { DialogManager::ClearDialogs(); });
  view->Close(true);
}

void NewsCategoryEditTabDialogView::SetUpView(const NewsCategoryTabEditModel& model) {
  // Set before the rest, since UpdateView picks its branch by it.
  isSearchWordTab = model.IsSearchWordTab();
  inputField->SetText(StringExtensions::TruncateToCategoryName(model.Name, false));
  if (isSearchWordTab) {
    searchWord->SetText(model.SearchWord);
    // The field is compared with itself here, so the name counts as unchanged and the button
    // starts disabled.
    UpdateAddSearchWordSelectedStatusUI(InputText());
  } else {
    UpdateViewForce(model);
  }
}

void NewsCategoryEditTabDialogView::UpdateView(const NewsCategoryTabEditModel& model) {
  if (isSearchWordTab) {
    UpdateAddSearchWordSelectedStatusUI(model.Name);
  } else {
    UpdateSelectedStatusUI(model, decideButton);
  }
}

void NewsCategoryEditTabDialogView::UpdateViewForce(const NewsCategoryTabEditModel& model) {
  // UpdateView only refreshes rows that exist, so a changed set of tags needs its new rows first.
  SetUpTags(model);
  UpdateView(model);
}

void NewsCategoryEditTabDialogView::UpdateAddSearchWordSelectedStatusUI(const QString& currentName) {
  // The button is truly disabled here rather than muted, and needs a name that both differs from
  // currentName and has no problem.
  decideButton->interactable = InputText() != currentName && NameProblem().isEmpty();
}

Task<> NewsCategoryEditTabDialogPresenter::Initialized() {
  using Self = NewsCategoryEditTabDialogPresenter;
  model_.SetModelData(addendum->Tab, addendum->SelectableMaxTagLimit);
  view->SetUpView(model_);
  view->helpButton->Initialized(HelpType::None, HelpButton::Opens::Faq);

  RegisterClickListener(view->deleteButton, this, &Self::OnClickDeleteButton);
  RegisterClickListener(view->decideButton, this, &Self::OnClickDecideButton);
  RegisterClickListener(view->editTagsButton, this, &Self::OnClickEditTagsButton);
  view->OnClickedTagItemEvent.Subscribe(this, &Self::OnClickTagItem);
  view->inputField->OnValueChanged.Subscribe(this, [this](const QString&) { view->UpdateView(model_); });
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  co_return;
}

void NewsCategoryEditTabDialogPresenter::OnClickTagItem(int tagId) {
  ToggleTag(model_, tagId);
  view->UpdateView(model_);
}

Task<> NewsCategoryEditTabDialogPresenter::OnClickEditTagsButton() {
  auto choice = co_await NewsCategorySelectTagDialogPresenter::FetchDataAsync();
  choice.isEdit = true;
  // Read after the fetch, so that ticks changed while it ran are included.
  choice.selectedTags = TagIdsOf(model_.SelectedTags());
  choice.updateTagAction = [self = Shared(this)](const TagModels& tags) { self->UpdateSelectTag(tags); };
  DialogManager::ChangeScreen<NewsCategorySelectTagDialogPresenter>(std::move(choice));
}

void NewsCategoryEditTabDialogPresenter::UpdateSelectTag(const TagModels& tags) {
  model_.UpdateSelectTags(tags);
  view->UpdateViewForce(model_);
}

Task<> NewsCategoryEditTabDialogPresenter::OnClickDecideButton() {
  const std::vector<int> tagIds = TagIdsOf(model_.SelectedTags());
  // A tab made from a search word may be saved without tags, so only its name is checked.
  if (!view->Validate(tagIds.empty() && !model_.IsSearchWordTab())) co_return;
  co_await Accepted(Api().Request<UsersChangeNameRequestData>(
      ApiPaths::CategoryTabsUpdate,
      NewsCategoryEditTabFormData{.TabId = model_.TabId, .Name = view->InputText(), .TagIds = tagIds}));
  co_await Invoke(addendum->onUpdateNewsCategories);
  view->Close();
}

// The question stays open while the tab is deleted, which `AskYesNo` would not do.
Task<> NewsCategoryEditTabDialogPresenter::OnClickDeleteButton() {
  const auto question = co_await DialogManager::Load<CommonSelectDialogView>();
  question->SetNoTitle();
  question->SetContent(GetText("NewsCategoryConfirmDialog-DeleteTab-Content"));
  question->SetYesButtonText(GetText("NewsCategoryConfirmDialog-DeleteTab-Yes"));
  question->SetNoButtonText(GetText("NewsCategoryConfirmDialog-DeleteTab-No"));
  question->SetButtonsGroupMoreHighlightColors();
  question->yesDestroys = true;
  question->OnClickYesButtonEvent.Subscribe(this, [this, question] { DeleteTab(question); });
}

Task<> NewsCategoryEditTabDialogPresenter::DeleteTab(Ref<CommonSelectDialogView> question) {
  co_await Accepted(Api().Request<CommonResponseRequestData>(ApiPaths::CategoryTabsDelete,
                                                             NewsCategoryDeleteTabFormData{.TabId = model_.TabId}));
  co_await Invoke(addendum->onUpdateNewsCategories);
  // The question may be gone by the time both awaits are done, hence the test.
  if (question) question->Close();
  view->Close();
}

Task<> NewsCategoryEditTabDialogPresenter::OnClickBackButton() {
  const Question discard{.content = GetText("NewsCategoryConfirmDialog-EditCancel-Content"),
                         .yes = GetText("NewsCategoryConfirmDialog-EditCancel-Yes"),
                         .no = GetText("NewsCategoryConfirmDialog-EditCancel-No"),
                         .highlight = true,
                         .destroys = true};
  // Editing ends first, so that the comparison sees the text as EscapeOnEndEdit leaves it. An
  // unchanged tab closes without the question, because the || stops at its left side.
  view->inputField->EndEditing();
  if (!model_.IsModefy(view->InputText()) || co_await AskYesNo(discard)) view->Close();
}

}  // namespace korvel::home
