/*
 * Draws tags as tick rows, both in short lists where each tag has a row and in the long catalogue
 * where rows are reused. Ticks are never kept in the rows: a tap only raises the tag's id, and the
 * owner changes the model and has the rows set up again.
 */
#include "home/tabs/tag_list_views.h"

#include "framework/screens/button_utility.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::home {

void NewsCategoryTagListItem::OnCreated() {
  RegisterClickListener(button, [this] { OnClickedButtonEvent.Raise(tagId_); });
}

void NewsCategoryTagListItem::SetUpView(const NewsCategoryTagDataModel& model, bool selectable) {
  tagId_ = model.TagId;
  text->SetText(GetText("NewsCategoryDialog-TagSelect-TagsFormat", model.Word));
  UpdateCheckMark(model.IsSelected);
  // At the limit, with selectable false, an unticked tag refuses taps while a ticked one still
  // takes them.
  UpdateSelectable(selectable || model.IsSelected);
}

TagRows FillTagRows(const Ref<Item>& list, const Template<NewsCategoryTagListItem>& tagBase, const TagModels& tags,
                    bool selectable, Event<int>& onClicked) {
  return FillRows(list, tagBase, tags, [&](const Ref<NewsCategoryTagListItem>& row, const auto& tag) {
    row->SetUpView(*tag, selectable);
    row->OnClickedButtonEvent.Forward(row, onClicked);
  });
}

void UpdateTagRows(const TagRows& rows, const TagSelection& selection, bool selectable) {
  for (const auto& row : rows) {
    // Rows are matched by tag id, not by position. A row whose tag is no longer in the selection
    // stays as it was.
    if (const auto tag = selection.GetDataByTagId(row->TagId())) row->SetUpView(*tag, selectable);
  }
}

void ShowSelectedCount(const Ref<Label>& label, const TagSelection& selection) {
  label->SetText(GetText("NewsCategoryDialog-TagSelect-CountFormat", selection.SelectedTagCount(),
                         selection.SelectableMaxTagLimit));
}

void NewsCategoryTagListItemSet::OnCreated() {
  tagData->OnClickedButtonEvent.Subscribe(this, [this](int tagId) {
    // A copy, since the handler refills this row and so replaces itself.
    if (const auto onClicked = OnClickedTagItemFunc) onClicked(tagId);
  });
}

void NewsCategoryTagListItemSet::SetUpView(const QString& heading) {
  Show(ITEM_TYPE::HEADER);
  header->SetUpView(heading);
}

void NewsCategoryTagListItemSet::SetUpView(const NewsCategoryTagDataModel& model, bool selectable) {
  Show(ITEM_TYPE::TAG);
  tagData->SetUpView(model, selectable);
}

void NewsCategoryTagListItemSet::Show(ITEM_TYPE type) {
  header->setVisible(type == ITEM_TYPE::HEADER);
  tagData->setVisible(type == ITEM_TYPE::TAG);
}

void NewsCategoryTagListScrollRect::OnCreated() {
  VirtualList::OnCreated();
  SetSource({.count = [this] { return static_cast<int>(kinds_.size()); },
             .size = [this](int row) { return kinds_[row] == ITEM_TYPE::HEADER ? itemScaleHeader : itemScaleContent; },
             .view = [this](int row) { return OnUpdateItem(row); }});
  EachFrame([this] {
    // The position falls towards 0 at the end of the list. Nothing remembers that the event was
    // raised, so subscribers must cope with it in frame after frame.
    if (scrollRect->VerticalNormalizedPosition() <= scrollThresholdValue) OnReachedThresholdEvent.Raise();
  });
}

void NewsCategoryTagListScrollRect::CalcViewData(const std::vector<ITEM_TYPE>& kinds) {
  // Earlier kinds stay, so two calls with three kinds each give six rows. An INVALID entry gets no
  // row.
  std::ranges::remove_copy(kinds, std::back_inserter(kinds_), ITEM_TYPE::INVALID);
}

Ref<Item> NewsCategoryTagListScrollRect::OnUpdateItem(int index) {
  // The cell may come from another entry, so the handler has to set all that the row shows.
  const auto row = Cell(itemBase);
  OnUpdateItemEvent.Raise(index, row);
  return row;
}

}  // namespace korvel::home
