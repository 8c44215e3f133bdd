#pragma once

#include "framework/scroll/nested_scroll_rects.h"
#include "framework/scroll/tween_anchor_position.h"

namespace korvel::framework {

// What the pagers share: a horizontal scroll view that comes to rest on whole pages. Its content is usually one `Row`.
class PagingScrollView : public ScrollView {
  Q_OBJECT
  QML_ANONYMOUS
  // Call `RefreshPage` after changing it.
  TEMPLATE_VALUE(int, page, 0)
  TEMPLATE_VALUE(int, maxPage, 0)
  // From one page to the next, spacing included. While it is 0, a page is as wide as the view.
  TEMPLATE_VALUE(qreal, pageSize, 0)
  // A drag turns the page when its last step was this long, or when it has gone a page divided by that ratio.
  TEMPLATE_VALUE(qreal, scrollableDistance, 0.5)
  TEMPLATE_VALUE(qreal, forceScrollableratio, 10)

 public:
  explicit PagingScrollView(QQuickItem* parent = nullptr);

  qreal PageSize() const { return pageSize > 0 ? pageSize : width(); }
  // Moves to `page` and raises `OnPageChanged` at once, whether the page has changed or not.
  void RefreshPage(bool isPlayAnimation);
  // The same without the event.
  void MoveToPage(bool isPlayAnimation);

  QPointF MaxOffset() const override;
  bool TakesWheel(const PointerEvent& /*event*/) const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;

  TweenAnchorPosition tween;
  // At every `RefreshPage`, and so at the end of every drag of the pages.
  Event<> OnPageChanged;

 protected:
  virtual int LastPage() const = 0;
  // Notes where the content is, for telling a flick.
  void SampleDrag() { prevDragPos_ = std::exchange(dragPos_, Offset().x()); }
  // Where the drag that has just ended wants to go: -1, 1, or 0 when it was too short.
  int DragDirection() const;
  // Goes there, if there is such a page, and refreshes.
  virtual void TurnPage(int direction);

  void OnDragAbandoned() override { MoveToPage(true); }
  void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

 private:
  qreal dragPos_ = 0;
  qreal prevDragPos_ = 0;
};

// The pager of carousels and tabs; `maxPage` is the number of pages. A drag that starts more up or down than sideways
// goes to `parentScrollRect`.
class BaseSnapScrollView : public PagingScrollView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_OPTIONAL(ScrollView, parentScrollRect)
  // Scales the parent's fling after a handed-over drag, unless `isParentControlVelocity`. Whoever gives the pager a
  // parent sets it to `kScrollAccFactor`.
  TEMPLATE_VALUE(qreal, scrollAccFactor, 0)
  TEMPLATE_VALUE(bool, isParentControlVelocity, false)

 public:
  explicit BaseSnapScrollView(QQuickItem* parent = nullptr);

  void SetScrollAccFactor(qreal accFactor) { scrollAccFactor = accFactor; }
  void SetParentScrollRect(const Ref<ScrollView>& parent) { parentScrollRect = parent; }
  bool IsBeingDragged() const { return IsDrag(); }

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // After every animated move, also one that a drag has cut short.
  Event<> OnTweenEnd;

 protected:
  int LastPage() const override { return maxPage - 1; }

 private:
  enum class DragOwner { Undecided, Self, Parent };

  DragOwner owner_ = DragOwner::Undecided;
  DragHandOver handOver_;
  QPointF startPos_;
};

// The pager of the main pages, help pictures and walk-throughs. It keeps every drag and does not stretch at its ends.
// `maxPage` may be the last index or the number of pages: it never goes past the pages that its content holds.
class SnapScrollView : public PagingScrollView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(bool, canGoLeft, false)
  // A drag that turns no page raises `OnPageClose`: on the last page, or on any.
  TEMPLATE_VALUE(bool, canSkip, false)
  TEMPLATE_VALUE(bool, isSinglePage, false)

 public:
  explicit SnapScrollView(QQuickItem* parent = nullptr);

  void RightMovePage() { TurnPage(1); }
  void LeftMovePage() { TurnPage(-1); }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Event<> OnPageClose;

 protected:
  int LastPage() const override;
  QPointF ConstrainDrag(QPointF offset) const override;
};

// An endless strip that buttons move one item at a time. `content` is a plain item whose children stand
// `childWidth + itemSpacing` apart; each move takes one of them round to the other end.
class InfiniteSnapScroll : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Item, content)
  TEMPLATE_VALUE(qreal, childWidth, 750)
  TEMPLATE_VALUE(qreal, itemSpacing, 330)

 public:
  using Node::Node;

  // Moves are refused while one is under way.
  bool CanScroll() const { return !tween.IsRunning(); }
  void MoveRight() { RefreshPage(true, true); }
  void MoveLeft() { RefreshPage(false, true); }
  // Without the animation only the item goes round.
  void RefreshPage(bool isRight, bool isPlayAnimation);

  TweenAnchorPosition tween;
};

// Takes the first child of `strip` round to stand `pitch` after the last, or the last to stand before the first.
void RotateChildren(const Ref<Item>& strip, bool firstToEnd, qreal pitch);

}  // namespace korvel::framework
