#pragma once

#include "framework/scroll/dynamic_scroll_rect.h"
#include "home/tabs/tag_models.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/virtual_list.h"

namespace korvel::home {

// A tag with its tick box.
class NewsCategoryTagListItem : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Label, text)
  TEMPLATE_FIELD(QQuickItem, checkMark)

 public:
  using DynamicScrollItem::DynamicScrollItem;

  // A ticked tag always takes taps, so that it can be unticked at the limit.
  void SetUpView(const NewsCategoryTagDataModel& model, bool selectable);
  void UpdateCheckMark(bool isOn) { checkMark->setVisible(isOn); }
  // The template greys a row that is not.
  void UpdateSelectable(bool isOn) { button->interactable = isOn; }
  int TagId() const { return tagId_; }

  // With the tag's id.
  Event<int> OnClickedButtonEvent;

 protected:
  void OnCreated() override;

 private:
  int tagId_ = 0;
};

using TagRows = std::vector<Ref<NewsCategoryTagListItem>>;

// Replaces the rows in `list`. Their taps raise `onClicked`, which must outlive them.
TagRows FillTagRows(const Ref<Item>& list, const Template<NewsCategoryTagListItem>& tagBase, const TagModels& tags,
                    bool selectable, Event<int>& onClicked);
// Shows the ticks as they now are in `selection`.
void UpdateTagRows(const TagRows& rows, const TagSelection& selection, bool selectable);
// "2/3".
void ShowSelectedCount(const Ref<Label>& label, const TagSelection& selection);

class NewsCategoryTagListHeader : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, text)

 public:
  using DynamicScrollItem::DynamicScrollItem;

  void SetUpView(const QString& heading) { text->SetText(heading); }
};

// A row of the catalogue, which shows either a heading or a tag.
class NewsCategoryTagListItemSet : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(NewsCategoryTagListHeader, header)
  TEMPLATE_FIELD(NewsCategoryTagListItem, tagData)

 public:
  enum class ITEM_TYPE { INVALID, HEADER, TAG };

  using DynamicScrollItem::DynamicScrollItem;

  void SetUpView(const QString& heading);
  void SetUpView(const NewsCategoryTagDataModel& model, bool selectable);

  std::function<void(int)> OnClickedTagItemFunc;

 protected:
  void OnCreated() override;

 private:
  void Show(ITEM_TYPE type);
};

// The catalogue's list, with rows of two heights of which only those in sight exist.
class NewsCategoryTagListScrollRect : public VirtualList {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(NewsCategoryTagListItemSet, itemBase)
  TEMPLATE_VALUE(qreal, itemScaleHeader, 0)
  TEMPLATE_VALUE(qreal, itemScaleContent, 0)
  TEMPLATE_VALUE(qreal, scrollThresholdValue, 0.1)

 public:
  using ITEM_TYPE = NewsCategoryTagListItemSet::ITEM_TYPE;

  using VirtualList::VirtualList;

  // Appends rows of these kinds; `UpdateView` shows them.
  void CalcViewData(const std::vector<ITEM_TYPE>& kinds);
  // Fills the rows in sight again.
  void UpdateView() { Refresh(); }

  // Fill the row with that entry; it may have shown another before.
  Event<int, Ref<NewsCategoryTagListItemSet>> OnUpdateItemEvent;
  // In every frame in which the list is near its end.
  Event<> OnReachedThresholdEvent;

 protected:
  void OnCreated() override;

 private:
  Ref<Item> OnUpdateItem(int index);

  std::vector<ITEM_TYPE> kinds_;
};

}  // namespace korvel::home
