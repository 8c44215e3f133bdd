#pragma once

#include <deque>

#include "framework/base.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// Base of the rows that a recycling list moves and fills again.
class DynamicScrollItem : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Node::Node;

  // Once, when the row has been made.
  virtual void Initialized() {}
};

// Shows any number of equal rows with a fixed few. It is the content of its scroll view, along whose axis it grows:
//
//   ChildScrollRect { DynamicScrollRect { id: list; itemBase: FriendRow { width: parent.width } } }
//
// For rows of different heights, see `VirtualList`.
class DynamicScrollRect : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_ROW(DynamicScrollItem, itemBase)
  // More rows are made where the viewport needs them.
  TEMPLATE_VALUE(int, instantateItemCount, 9)
  TEMPLATE_VALUE(int, maxItemCount, 30)
  // The normalised position that counts as near the end.
  TEMPLATE_VALUE(qreal, scrollThresholdValue, 0.1)
  TEMPLATE_VALUE(qreal, leftPadding, 0)
  TEMPLATE_VALUE(qreal, rightPadding, 0)
  TEMPLATE_VALUE(qreal, topPadding, 0)
  TEMPLATE_VALUE(qreal, bottomPadding, 0)
  TEMPLATE_VALUE(qreal, spacing, 0)

 public:
  using ScrollCompanion::ScrollCompanion;

  // Makes and fills the rows. Call it once, after setting `maxItemCount` and subscribing.
  void Initialized();
  // Sets the number of entries and fills every row again.
  void ExpandMaxItemCount(int count);

  // Fill the row with that entry; it may have shown another before.
  Event<int, Ref<DynamicScrollItem>> OnUpdateItemEvent;
  // In every frame in which the list is visible and near its end.
  Event<> OnReachedThresholdEvent;

 private:
  int RowCount() const { return static_cast<int>(itemList_.size()); }
  qreal Along(QSizeF size) const { return scrollRect->vertical ? size.height() : size.width(); }
  void MakeRows();
  void OnUpdateItem(int index, const Ref<DynamicScrollItem>& row);
  void Resize();
  void Recycle();
  bool IsNearEnd() const;

  // In the order of display, the first showing entry `currentItemNo_`.
  std::deque<Ref<DynamicScrollItem>> itemList_;
  int currentItemNo_ = 0;
  qreal itemScale_ = 0;
};

}  // namespace korvel::framework
