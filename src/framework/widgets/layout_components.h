#pragma once

#include "framework/base.h"
#include "platform/scene/node.h"

namespace korvel::framework {

// Stacks its children, centred, takes their height, and hides those that are off the screen, so that a long stack
// costs only what is visible. It restacks when a child comes or goes; call `LayoutRebuild` when one changes its height.
// It owns its children's `visible`: a child that it has not been told to ignore always takes its room.
class CustomVerticalLayoutGroup : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(qreal, topPadding, 0)
  TEMPLATE_VALUE(qreal, bottomPadding, 0)
  // Follows every child, the last one too.
  TEMPLATE_VALUE(qreal, spacing, 0)
  TEMPLATE_LIST(QQuickItem, ignoreList)

 public:
  // A child with this `objectName`, the pull-to-refresh spinner, is always left alone.
  static inline const QString kReloadObjectName = "RealodObject";

  using Node::Node;

  void LayoutRebuild();
  void AddIgnoreObject(const Ref<Item>& child);
  void RemoveIgnoreObject(const Ref<Item>& child);

  // Raised after each restacking.
  Event<> OnRectChanged;

 protected:
  void OnCreated() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  std::vector<Item*> StackedChildren() const;
  void Refresh();
  void ControlChildrenActive();

  bool childrenChanged_ = true;
  // Where the window lay in this item when the children were last shown or hidden.
  QRectF seenWindow_;
};

// Gives itself the summed length of its visible targets along one axis, keeping its top or left edge, and publishes
// that as its implicit size.
class ContentsFitter : public Node {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_LIST(QQuickItem, targets)

 public:
  using Node::Node;

  void SetTarget(const Ref<Item>& target) { targets.push_back(target); }
  void ResetTarget() { targets.clear(); }

 protected:
  void Measure(Qt::Orientation axis, qreal offset, qreal minimum);
  void OnVisibilityChanged(bool) override { current_ = -1; }

 private:
  qreal current_ = -1;
  int updateCount_ = 0;
};

class ContentsHeightFitter : public ContentsFitter {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(qreal, heightOffset, 0)
  TEMPLATE_VALUE(qreal, heightMin, 0)

 public:
  using ContentsFitter::ContentsFitter;

  qreal HeightMin() const { return heightMin; }
  void UpdateHeight() { Measure(Qt::Vertical, heightOffset, heightMin); }

 protected:
  void OnCreated() override {
    EachFrame([this] { UpdateHeight(); });
  }
};

class ContentsWidthFitter : public ContentsFitter {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(qreal, widthOffset, 0)
  TEMPLATE_VALUE(qreal, widthMin, 0)

 public:
  using ContentsFitter::ContentsFitter;

  qreal WidthMin() const { return widthMin; }
  void UpdateWidth() { Measure(Qt::Horizontal, widthOffset, widthMin); }

 protected:
  void OnCreated() override {
    EachFrame([this] { UpdateWidth(); });
  }
};

// Keeps `self`, or else itself, as large as `target`.
class ContentSizeFitterWithTarget : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_OPTIONAL(QQuickItem, target)
  TEMPLATE_OPTIONAL(QQuickItem, self)

 public:
  using Node::Node;

 protected:
  void OnCreated() override;
};

}  // namespace korvel::framework
