/*
 * Shows a long list with few rows by moving a row that has scrolled off one end to the other and
 * having it filled again. The first row made is measured for `itemScale_`, the step from row to
 * row on which positions, content size and recycling all rest. Scrolling drives `Recycle`, while a
 * step in each frame adds rows if the viewport has grown and reports when the end is near.
 */
#include "framework/scroll/dynamic_scroll_rect.h"

namespace korvel::framework {
namespace {

// The first row stays up to this many rows before the viewport.
constexpr int kRowsBehind = 2;

}  // namespace

void DynamicScrollRect::Initialized() {
  if (!itemList_.empty()) return ExpandMaxItemCount(maxItemCount);
  MakeRows();
  Resize();
  scrollRect->OnScrolled.Subscribe(this, &DynamicScrollRect::Recycle);
  EachFrame([this] {
    MakeRows();
    if (IsNearEnd()) OnReachedThresholdEvent.Raise();
  });
}

void DynamicScrollRect::ExpandMaxItemCount(int count) {
  maxItemCount = count;
  for (int row = 0; row < RowCount(); ++row) OnUpdateItem(currentItemNo_ + row, itemList_[row]);
  Resize();
}

void DynamicScrollRect::MakeRows() {
  // Worked out anew for each row, because the step is unknown until the first one is measured. A
  // viewport of 1000 with a step of 150 needs 7 rows to cover it, 2 behind and 1 to spare, so 10
  // are made even if `instantateItemCount` is 9.
  const auto needed = [this] {
    const int covering = itemScale_ > 0 ? qCeil(Along(scrollRect->size()) / itemScale_) + kRowsBehind + 1 : 1;
    return std::max(instantateItemCount, covering);
  };
  while (RowCount() < needed()) {
    const Ref<DynamicScrollItem> row = itemBase.Instantiate(this);
    if (itemList_.empty()) {
      // The size is read on the next line, so the row must be laid out by then.
      LayoutNow(row);
      itemScale_ = Along(row->size()) + spacing;
    }
    row->setObjectName(QString::number(RowCount()));
    row->Initialized();
    itemList_.push_back(row);
    OnUpdateItem(currentItemNo_ + RowCount() - 1, row);
  }
}

void DynamicScrollRect::OnUpdateItem(int index, const Ref<DynamicScrollItem>& row) {
  const qreal slot = itemScale_ * index;
  row->setPosition(QPointF(leftPadding, topPadding) + (scrollRect->vertical ? QPointF(0, slot) : QPointF(slot, 0)));
  const bool isEntry = index >= 0 && index < maxItemCount;
  row->setVisible(isEntry);
  if (isEntry) OnUpdateItemEvent.Raise(index, row);
}

void DynamicScrollRect::Resize() {
  const qreal rows = itemScale_ * maxItemCount;
  if (scrollRect->vertical) {
    setHeight(topPadding + rows + bottomPadding);
  } else {
    setWidth(leftPadding + rows + rightPadding);
  }
}

void DynamicScrollRect::Recycle() {
  if (itemScale_ <= 0) return;
  // Room before the first row is not counted, or a tall header would have rows recycled while they are on show.
  const auto rowsScrolled = [this] {
    const QPointF offset = scrollRect->Offset() - position() - QPointF(leftPadding, topPadding);
    return std::max(scrollRect->vertical ? offset.y() : offset.x(), 0.0) / itemScale_;
  };
  // With 10 rows, a step of 100 and an offset of 250, 2.5 exceeds 0 + 2: the front row moves to
  // the back as entry 10, and entry 1 becomes the first. It moves back only below an offset of
  // 100, so small movements do not swap rows to and fro.
  while (rowsScrolled() > currentItemNo_ + kRowsBehind) {
    itemList_.push_back(itemList_.front());
    itemList_.pop_front();
    OnUpdateItem(currentItemNo_++ + RowCount(), itemList_.back());
  }
  while (rowsScrolled() < currentItemNo_) {
    itemList_.push_front(itemList_.back());
    itemList_.pop_back();
    OnUpdateItem(--currentItemNo_, itemList_.front());
  }
}

bool DynamicScrollRect::IsNearEnd() const {
  // Vertical positions fall from 1 at the top to 0 at the end, so a threshold of 0.1 means the
  // last tenth; horizontal ones are compared the other way round.
  return scrollRect->vertical ? scrollRect->VerticalNormalizedPosition() <= scrollThresholdValue
                              : scrollRect->HorizontalNormalizedPosition() >= scrollThresholdValue;
}

}  // namespace korvel::framework
