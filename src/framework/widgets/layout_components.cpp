/*
 * Sizes and places items from what they contain or follow, by checking again each frame. The stack
 * restacks only after its children change, and rechecks which of them are on screen when the
 * window moves relative to it. The fitters poll their targets instead.
 */
#include "framework/widgets/layout_components.h"

#include "framework/services/view_utilities.h"
#include "platform/scene/scene.h"

namespace korvel::framework {
namespace {

// A change is applied for this many frames, which outlasts layouts that are still settling.
constexpr int kSettlingFrames = 5;

}  // namespace

void CustomVerticalLayoutGroup::LayoutRebuild() {
  childrenChanged_ = false;
  qreal y = topPadding;
  // With `topPadding` 10, `spacing` 5 and heights 20 and 30, the children stand at 10 and 35 and
  // `y` ends at 70.
  for (Item* child : StackedChildren()) {
    child->setPosition({(width() - child->width()) / 2, y});
    y += child->height() + spacing;
  }
  setImplicitHeight(y + bottomPadding);
  setHeight(y + bottomPadding);
  ControlChildrenActive();
  OnRectChanged.Raise();
}

void CustomVerticalLayoutGroup::AddIgnoreObject(const Ref<Item>& child) {
  if (std::ranges::find(ignoreList, child) == ignoreList.end()) ignoreList.push_back(child);
}

void CustomVerticalLayoutGroup::RemoveIgnoreObject(const Ref<Item>& child) { std::erase(ignoreList, child); }

// Late in the frame, after scroll views have moved.
void CustomVerticalLayoutGroup::OnCreated() {
  FrameClock::Instance().OnLateFrame.Subscribe(this, &CustomVerticalLayoutGroup::Refresh);
}

void CustomVerticalLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
  Node::itemChange(change, data);
  childrenChanged_ |= change == ItemChildAddedChange || change == ItemChildRemovedChange;
}

// Visibility is not tested here: a child hidden for being off the screen must keep its room, or
// the stack would shrink while scrolling.
std::vector<Item*> CustomVerticalLayoutGroup::StackedChildren() const {
  std::vector<Item*> stacked;
  for (Item* child : childItems()) {
    const bool ignored = std::ranges::find(ignoreList, child, &Ref<Item>::Get) != ignoreList.end();
    if (!ignored && child->objectName() != kReloadObjectName) stacked.push_back(child);
  }
  return stacked;
}

void CustomVerticalLayoutGroup::Refresh() {
  if (childrenChanged_) {
    LayoutNow(this);
    LayoutRebuild();
  }
  // A hidden stack still restacks above, but leaves `seenWindow_` alone, so a move made meanwhile
  // is noticed once it shows again.
  if (!isVisible()) return;
  const Ref<Item> root = Scene::Instance().Root();
  const QRectF window = mapRectFromItem(root.Get(), root->boundingRect());
  if (std::exchange(seenWindow_, window) != window) ControlChildrenActive();
}

void CustomVerticalLayoutGroup::ControlChildrenActive() {
  for (Item* child : StackedChildren()) child->setVisible(MyRectTransformUtility::IsVisibleOfCamera(child));
}

void ContentsFitter::Measure(Qt::Orientation axis, qreal offset, qreal minimum) {
  const bool vertical = axis == Qt::Vertical;
  qreal sum = offset;
  for (const Ref<Item>& target : targets) {
    if (target && target->isVisible()) sum += vertical ? target->height() : target->width();
  }
  // The sum is compared before `minimum` is applied. A change from 100 to 120 sets the size in
  // this call and the next four, then no more until the sum changes again.
  if (std::exchange(current_, sum) != sum) updateCount_ = kSettlingFrames;
  if (updateCount_ == 0) return;
  --updateCount_;

  const qreal length = minimum > 0 ? std::max(minimum, sum) : sum;
  // A length of 0 leaves the actual size as it was, and only the implicit size becomes 0.
  if (length > 0) vertical ? setHeight(length) : setWidth(length);
  vertical ? setImplicitHeight(length) : setImplicitWidth(length);
}

void ContentSizeFitterWithTarget::OnCreated() {
  if (!self) self = this;
  EachFrame([this] {
    if (target) self->setSize(target->size());
  });
}

}  // namespace korvel::framework
