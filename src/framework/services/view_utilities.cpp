/*
 * Tests whether an item shows in the window and clears an item's children, except those the caller
 * wants kept.
 */
#include "framework/services/view_utilities.h"

#include <ranges>

#include "platform/scene/scene.h"

namespace korvel::framework {

bool MyRectTransformUtility::IsVisibleOfCamera(const Ref<Item>& target) {
  const Ref<Item> root = Scene::Instance().Root();
  // Rectangles that merely share an edge do not intersect, nor does one without area.
  return target->mapRectToItem(root.Get(), target->boundingRect()).intersects(root->boundingRect());
}

void TransformUtility::DestroyAllChildren(const Ref<Item>& parent, const std::vector<Ref<Item>>& ignoreChildren) {
  for (const Ref<Item>& child : Children(parent) | std::views::reverse) {
    if (std::ranges::find(ignoreChildren, child) == ignoreChildren.end()) Destroy(child);
  }
}

}  // namespace korvel::framework
