/*
 * Gives views only to the cells near the viewport of a scroll view. `Measure` turns the source's
 * sizes into spans, `WantedRange` finds the spans in reach, and `Realize` recycles the views
 * outside them and has the source fill the cells that lack one. `TakeCell` hands out a spare view
 * of the same template before it makes another. Scrolling, a new viewport height and a move of the
 * list lead back to `Realize`.
 */
#include "platform/ui/virtual_list.h"

namespace korvel::platform {

void VirtualList::OnCreated() {
  ScrollCompanion::OnCreated();
  scrollRect->OnScrolled.Subscribe(this, &VirtualList::Realize);
  connect(scrollRect.Get(), &Item::heightChanged, this, &VirtualList::Realize);
}

void VirtualList::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
  ScrollCompanion::geometryChange(geometry, oldGeometry);
  if (geometry.width() != oldGeometry.width()) {
    for (const auto& [index, view] : shown_) Place(index, view);
  }
  if (geometry.y() != oldGeometry.y()) Realize();
}

void VirtualList::Reload(qreal normalizedPosition) {
  // An empty range to keep, so every view goes back to the spares and its cell is filled anew.
  Recycle(0, 0);
  Measure();
  // Needs the new spans, since the position is a share of the new height. It counts from the top,
  // the scroll view's from the bottom.
  scrollRect->SetVerticalNormalizedPosition(1 - std::clamp(normalizedPosition, 0.0, 1.0));
  Realize();
}

void VirtualList::Refresh() {
  Recycle(0, 0);
  Extend();
}

void VirtualList::Extend() {
  Measure();
  // Cells past a shorter count must go first, as `Place` would read beyond the spans for them. The
  // others keep their views and are only moved.
  Recycle(0, CellCount());
  for (const auto& [index, view] : shown_) Place(index, view);
  Realize();
}

void VirtualList::ClearAll() {
  Recycle(0, 0);
  for (const auto& [cellTemplate, views] : std::exchange(spare_, {})) std::ranges::for_each(views, Destroy);
  templateOf_.clear();
  spans_.clear();
  setHeight(0);
}

void VirtualList::JumpToCell(int index, qreal viewportOffset, qreal cellOffset) {
  if (spans_.empty()) return;
  index = std::clamp(index, 0, CellCount() - 1);
  // The space above a cell belongs to it, so that the first one brings the list to its very top.
  const qreal top = index == 0 ? 0 : spans_[index - 1].bottom;
  // `cellOffset` picks a point in the cell and `viewportOffset` the place in the viewport where it
  // lands. With 0.5 for both, a cell from 400 to 500 and a viewport 300 high give 450 - 150 = 300
  // when the list starts at the content's top.
  const qreal y =
      TopInContent() + std::lerp(top, spans_[index].bottom, cellOffset) - viewportOffset * scrollRect->height();
  scrollRect->StopMovement();
  scrollRect->SetOffset({scrollRect->Offset().x(), std::clamp(y, 0.0, scrollRect->MaxOffset().y())});
}

qreal VirtualList::NormalizedPosition() const { return 1 - scrollRect->VerticalNormalizedPosition(); }

Ref<Item> VirtualList::ViewOf(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second;
}

Ref<Item> VirtualList::TakeCell(const Template<Item>& cellTemplate) {
  auto& spare = spare_[cellTemplate.Component()];
  std::erase_if(spare, [](const Ref<Item>& view) { return !view; });
  if (spare.empty()) {
    const Ref<Item> made = cellTemplate.Instantiate(this);
    // `Recycle` looks this up to return the view to the spares of its own template.
    templateOf_[made.Get()] = cellTemplate.Component();
    spare.push_back(made);
  }
  const Ref<Item> view = spare.back();
  spare.pop_back();
  view->setWidth(width());
  if (filling_ && *filling_ < CellCount()) Place(*filling_, view);
  view->setVisible(true);
  return view;
}

void VirtualList::Measure() {
  spans_.clear();
  qreal bottom = topPadding;
  for (int index = 0, count = source_.count ? source_.count() : 0; index < count; ++index) {
    // With a top padding of 10, a spacing of 5 and sizes of 40 and 60, the spans are 10 to 50 and
    // 55 to 115.
    const qreal top = index == 0 ? bottom : bottom + spacing;
    bottom = top + source_.size(index);
    spans_.push_back({top, bottom});
  }
  setHeight(bottom + bottomPadding);
}

// Last cell first, so that a refresh hands each view back to the cell that had it.
void VirtualList::Recycle(int keepFrom, int keepTo) {
  for (auto cell = shown_.end(); cell != shown_.begin();) {
    const auto [index, view] = *--cell;
    if (index >= keepFrom && index < keepTo) continue;
    cell = shown_.erase(cell);
    if (!view) continue;
    view->setVisible(false);
    spare_[templateOf_[view.Get()]].push_back(view);
  }
}

void VirtualList::Place(int index, const Ref<Item>& view) {
  if (!view) return;
  view->setY(spans_[index].top);
  view->setSize({width(), spans_[index].bottom - spans_[index].top});
}

std::pair<int, int> VirtualList::WantedRange() const {
  const qreal top = scrollRect->Offset().y() - TopInContent();
  // The spans are in ascending order, so both ends are found by binary search. For spans 0 to 100,
  // 100 to 200 and 200 to 300, a top of 100, a height of 100 and no look-ahead, the result is 1 to
  // 2: just the middle cell.
  const auto first = std::ranges::upper_bound(spans_, top - lookAheadBefore, {}, &Span::bottom);
  const auto last = std::ranges::lower_bound(spans_, top + scrollRect->height() + lookAheadAfter, {}, &Span::top);
  return {first - spans_.begin(), last - spans_.begin()};
}

// Filling a cell may scroll or reload the list; the pass then starts over instead of nesting.
void VirtualList::Realize() {
  // Set before the return, so that a call from within a fill leaves its mark for the running pass.
  isStale_ = true;
  if (isRealizing_ || spans_.empty()) return;
  const ScopeGuard realizing = RaiseFlag(isRealizing_);
  while (std::exchange(isStale_, false)) {
    const auto [first, last] = WantedRange();
    Recycle(first, last);
    for (int index = first; index < std::min(last, CellCount()) && !isStale_; ++index) {
      if (shown_.contains(index)) continue;
      Ref<Item> view;
      filling_ = index;
      Guarded([&] { view = source_.view(index); });
      filling_.reset();
      // Kept even when the source gave no view, so that the cell is not asked for again until it
      // is recycled.
      shown_[index] = view;
      if (index < CellCount()) Place(index, view);
    }
  }
}

qreal VirtualList::TopInContent() const { return mapToItem(scrollRect->Content().Get(), {0, 0}).y(); }

}  // namespace korvel::platform
