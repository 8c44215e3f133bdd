#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace korvel::platform {

// Destroys the item at the end of the frame; until then it is still a child of its parent. A missing item is ignored.
void Destroy(const Ref<Item>& item);
void DestroyChildren(const Ref<Item>& parent);
// Whether the item, or one above it, goes at the end of this frame.
bool IsDying(const Ref<Item>& item);

// Moves the item, and its ownership, under `parent` as the last child. It keeps its place on the screen if asked to.
void SetParent(const Ref<Item>& item, const Ref<Item>& parent, bool keepScenePosition = false);

// Sibling order is the order of drawing and of layout.
int SiblingIndex(const Ref<Item>& item);
void SetSiblingIndex(const Ref<Item>& item, int index);
void SetAsLastSibling(const Ref<Item>& item);

// Settles the positioners and layouts under `item` now, so that sizes can be read.
void LayoutNow(const Ref<Item>& item);

template <class T = Item>
std::vector<Ref<T>> Children(const Ref<Item>& parent) {
  std::vector<Ref<T>> found;
  for (Item* child : parent->childItems()) {
    if (auto* match = ItemCast<T>(child)) found.emplace_back(match);
  }
  return found;
}

// Every `T` below `root`, hidden ones included, parents before their children.
template <class T = Item>
std::vector<Ref<T>> Descendants(const Ref<Item>& root) {
  std::vector<Ref<T>> found;
  const auto collect = [&found](const auto& self, const Item& parent) -> void {
    for (Item* child : parent.childItems()) {
      if (auto* match = ItemCast<T>(child)) found.emplace_back(match);
      self(self, *child);
    }
  };
  collect(collect, *root);
  return found;
}

// The nearest `T` above `item`, or unset.
template <class T>
Ref<T> Ancestor(const Ref<Item>& item) {
  for (Item* above = item->parentItem(); above; above = above->parentItem()) {
    if (auto* match = ItemCast<T>(above)) return match;
  }
  return nullptr;
}

// The name of the object's C++ class, without its namespace.
QString ClassName(const QMetaObject& type);

}  // namespace korvel::platform
