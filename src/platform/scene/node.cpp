#include "platform/scene/node.h"

namespace korvel::platform {
namespace {

std::vector<Ref<Node>>& Unannounced() {
  static std::vector<Ref<Node>> nodes;
  return nodes;
}

int Depth(const Ref<Node>& node) {
  int depth = 0;
  for (const Item* above = node.Get(); above; above = above->parentItem()) ++depth;
  return depth;
}

}  // namespace

Subscription Node::EachFrame(std::function<void()> action) {
  return EveryFrame(this, [this, action = std::move(action)] {
    if (isVisible()) action();
  });
}

void Node::AnnounceCreated() {
  auto nodes = std::exchange(Unannounced(), {});
  std::ranges::stable_sort(nodes, std::greater(), Depth);
  for (const Ref<Node>& node : nodes) {
    Guarded([&] {
      if (node->stage_ != Stage::Built) return;
      node->stage_ = Stage::Created;
      node->StartWhenVisible();
      node->OnCreated();
    });
  }
}

void Node::Retire(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (!node || std::exchange(node->stage_, Stage::Retired) == Stage::Retired) continue;
    Guarded([&] { node->OnDestroyed(); });
    Guarded([&] { node->OnDestroyEvent.Raise(); });
  }
  for (const Ref<Node>& node : nodes) {
    if (node) node->EndLifetime();
  }
  for (const Ref<Node>& node : nodes) {
    if (node) std::exchange(node->kept_, {});
  }
}

void Node::componentComplete() {
  QQuickItem::componentComplete();
  // A template announces its nodes at once; this catches those that QML makes by itself.
  if (Unannounced().empty()) FrameClock::Instance().Post(AnnounceCreated);
  Unannounced().emplace_back(this);
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged || stage_ == Stage::Built || stage_ == Stage::Retired) return;
  StartWhenVisible();
  Guarded([&] { OnVisibilityChanged(data.boolValue); });
}

void Node::StartWhenVisible() {
  if (stage_ != Stage::Created || !isVisible()) return;
  FrameClock::Instance().Post([self = Ref(this)] {
    if (!self || self->stage_ != Stage::Created || !self->isVisible()) return;
    self->stage_ = Stage::Started;
    self->OnStarted();
  });
}

}  // namespace korvel::platform
