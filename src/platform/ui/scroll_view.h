#pragma once

#include <deque>
#include <optional>

#include "platform/ui/pointer.h"

namespace korvel::platform {

// A clipped viewport over content that follows the finger, coasts, and springs back from its ends.
//
//   ScrollView { Column { width: parent.width } }
//   ScrollView { horizontal: true; vertical: false; Row {} }
//
// Children declared in QML go into `Content()`. That item is always as large as the viewport, so `parent.width` and
// `anchors.fill` mean one screenful, and the view scrolls as far as the visible children reach. Children listed in
// `data: [...]` stand still above the content.
class ScrollView : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "contentData")
  Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
  Q_PROPERTY(QQuickItem* content READ ContentItem CONSTANT)
  Q_PROPERTY(QPointF offset READ Offset NOTIFY offsetChanged)
  // Once set, the view makes itself as high as its content, up to this height. Where that cuts the content, it ends
  // higher, where no line of text and no control is cut, unless that would leave more than half of it empty, as below
  // a picture taller than that.
  Q_PROPERTY(qreal room READ Room WRITE SetRoom NOTIFY roomChanged)

 public:
  // What happens at the ends: `movementType: ScrollView.Clamped`.
  enum MovementType { Elastic, Clamped, Unrestricted };
  Q_ENUM(MovementType)

  TEMPLATE_VALUE(MovementType, movementType, Elastic)
  TEMPLATE_VALUE(bool, horizontal, false)
  TEMPLATE_VALUE(bool, vertical, true)
  // When false, drags and the wheel go to the scroll view around this one. Its content still takes input.
  TEMPLATE_VALUE(bool, scrollEnabled, true)
  TEMPLATE_VALUE(bool, inertia, true)
  // The share of its speed that a fling still has after a second.
  TEMPLATE_VALUE(qreal, decelerationRate, 0.135)
  // The time constant of the spring at the ends, in seconds.
  TEMPLATE_VALUE(qreal, elasticity, 0.1)

 public:
  explicit ScrollView(QQuickItem* parent = nullptr);

  Ref<Item> Content() const { return content_; }
  qreal Room() const { return room_.value_or(-1); }
  void SetRoom(qreal room);
  // How far the content's children reach. Call `LayoutNow` first when they have just changed.
  QSizeF ContentSize() const;

  // How far the view has scrolled: x grows to the right and y downwards. Negative when pulled past the start.
  QPointF Offset() const { return -content_->position(); }
  void SetOffset(QPointF offset) { content_->setPosition(-offset); }
  virtual QPointF MaxOffset() const;

  // 1 at the top and 0 at the bottom, and beyond while pulled. Content that fits is at its bottom.
  qreal VerticalNormalizedPosition() const;
  // 0 at the left and 1 at the right.
  qreal HorizontalNormalizedPosition() const;
  // Both stop a fling.
  void SetVerticalNormalizedPosition(qreal position);
  void SetHorizontalNormalizedPosition(qreal position);

  // Of the offset, in units per second.
  QPointF Velocity() const { return velocity_; }
  void SetVelocity(QPointF velocity);
  void StopMovement() { SetVelocity({}); }

  // Between the begin and the end of a drag, also of one that a child hands to it or that it hands on.
  bool IsDrag() const { return drag_.has_value(); }

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return scrollEnabled; }
  bool TakesWheel(const PointerEvent& event) const override;
  // Stops a fling.
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  // At every change of the offset, and once more when a drag lets go.
  Event<> OnScrolled;
  // Set where the view scales its own flings, so that a child which hands it a drag does not scale them too.
  bool controlsVelocity = false;

 Q_SIGNALS:
  void offsetChanged();
  void roomChanged();

 protected:
  // Where a drag may take the content, given where the finger wants it.
  virtual QPointF ConstrainDrag(QPointF offset) const { return offset; }
  // The gesture ended without `OnEndDrag`: the child that was handing it over is gone, or kept the end to itself.
  virtual void OnDragAbandoned() {}
  QPointF DragStartOffset() const { return drag_ ? drag_->startOffset : Offset(); }

  void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  struct Sample {
    double ms;
    QPointF offset;
  };
  struct Drag {
    QPointF startOffset;
    QPointF pointer;
    // Where the content would be if its ends did not hold it back, and where it was put.
    QPointF wanted;
    QPointF placed;
    std::deque<Sample> samples;
  };

  QQmlListProperty<QObject> ContentData();
  QQuickItem* ContentItem() const { return content_; }
  QPointF OnAxes(QPointF vector) const;
  QPointF Bounded(QPointF offset) const;
  QPointF Stretched(QPointF wanted) const;
  void AnchorDrag();
  void HandleMoved();
  void HandleResized();
  void Wake();
  void Tick();
  void MeasureVelocity();
  void Coast(qreal seconds);

  QQuickItem* content_;
  std::optional<qreal> room_;
  QPointF velocity_;
  QPointF reportedOffset_;
  std::optional<Drag> drag_;
  Subscription gestureWatch_;
  bool isAwake_ = false;
  bool hasShrunk_ = false;
  Subscription ticks_;
  ScopeGuard motion_;
  // The receiver of the content's signals, which must fall silent before the members above are destroyed.
  QObject receiver_;
};

// Base of the helpers that work on a scroll view. Declared inside one, it finds it by itself and is as wide as it.
class ScrollCompanion : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_OPTIONAL(ScrollView, scrollRect)

 public:
  using Node::Node;

 protected:
  void OnCreated() override;
};

}  // namespace korvel::platform
