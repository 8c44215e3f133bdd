#pragma once

#include "framework/scroll/nested_scroll_rects.h"

namespace korvel::framework {

// The items of an endless row, all equally wide.
class InfiniteScrollContent : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(qreal, itemSpacing, 0)

 public:
  using Node::Node;

  // Lines the children up, the first in the middle.
  void InitializeScrollContent();
  qreal ChildWidth() const { return childWidth_; }

 private:
  qreal childWidth_ = 0;
};

// A freely dragged row that never ends: the item that has left the screen on one side goes round to the other.
//
//   InfiniteScroll { bookScrollContent: items; InfiniteScrollContent { id: items; anchors.fill: parent } }
class InfiniteScroll : public ChildScrollRect {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InfiniteScrollContent, bookScrollContent)
  // The x, from the middle of the screen, left of which an item is off it; mirrored for the right.
  TEMPLATE_VALUE(qreal, outOfBoundsThreshold, -375)

 public:
  explicit InfiniteScroll(QQuickItem* parent = nullptr);

  void InitializeScroll();

  bool TakesWheel(const PointerEvent& /*event*/) const override { return false; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnViewScroll();
  void Wrap();

  bool isMovingRight_ = true;
  Subscription wrapping_;
};

}  // namespace korvel::framework
