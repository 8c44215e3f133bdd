#pragma once

#include "contracts/home.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/services/help/help_button.h"
#include "home/tabs/tab_list_item.h"
#include "platform/ui/label_button.h"

namespace korvel::home {

class NewsCategoryListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(LabelButton, createButton)
  TEMPLATE_FIELD(Label, countSelectNumText)
  TEMPLATE_FIELD(ScrollView, scrollRect)
  // Holds the rows, at the top of the scroll view's content.
  TEMPLATE_FIELD(QQuickItem, tabList)
  // Covers the scroll view, and holds the row that is being dragged.
  TEMPLATE_FIELD(QQuickItem, dragTabItemRoot)
  TEMPLATE_ROW(NewsCategoryTabListItem, tabBase)
  TEMPLATE_FIELD(QQuickItem, emptyState)

 public:
  void Initialized() override;
  void SetUpView(const NewsCategoryListAddendum& addendum);
  // Puts the rows back as they were before the last drag.
  void UndoDrag();

  // With the tab's id.
  Event<int> OnClickedTabItemEvent;
  // With the row's new position and its tab's id, also when it has not moved.
  Event<int, int> OnEndTabItemDropEvent;

 private:
  using Row = Ref<NewsCategoryTabListItem>;
  enum class DragScrollState { None, Up, Down };

  // The middle of the first row.
  static constexpr qreal TabItemOffsetY = 60;
  static constexpr qreal ScrollContentBottomMargin = 60;
  // A row that is held this near either end scrolls the list, by so much per frame.
  static constexpr qreal DragScrollArea = 100;
  static constexpr qreal DragScrollSpeed = 8;
  // In seconds.
  static constexpr qreal TagItemLerpTime = 0.2;

  void AddRow(const NewsCategoryCustomTabData& tab);
  int IndexOf(const Row& row) const;
  qreal SlotY(int index) const { return TabItemOffsetY + index * tabItems_[index]->height(); }
  void GlideToSlot(int index) const { tabItems_[index]->GlideTo(SlotY(index), TagItemLerpTime * 1000); }

  void OnBeginDragTabItem(const Row& row);
  void OnDragTabItem();
  void OnEndDragTabItem();
  void SwapWithNeighbour();
  void AutoScroll();

  // In the order of display.
  std::vector<Row> tabItems_;
  std::vector<Row> tabItemsBeforeDrag_;
  Row dragged_;
  DragScrollState dragScrollState_ = DragScrollState::None;
};

// Lists the user's tabs, to reorder, edit or add to them.
class NewsCategoryListDialogPresenter
    : public DialogBasePresenter<NewsCategoryListDialogView, NewsCategoryListAddendum> {
 public:
  // An addendum that holds only the list.
  static Task<NewsCategoryListAddendum> FetchDataAsync();

  Task<> Initialized() override;

 private:
  void CheckWalkThrough();
  Task<> OpenSelectTagDialog();
  void OnClickTabItem(int tabId);
  Task<> OnEndTabItemDropEvent(int index, int tabId);
  Task<> OnUpdateNewsCategories();
  Task<> DelayClose();
};

}  // namespace korvel::home
