/*
 * Takes nodes through their stages: built, created, started, retired. `componentComplete` queues a
 * node, `AnnounceCreated` empties the queue, and a posted check starts the node once it is
 * visible; for one that is hidden at first, `itemChange` asks again when it is shown. Surfaces are
 * also kept in a shared list, so that one that goes can renew the time in sight of those it
 * covered.
 */
#include "platform/scene/node.h"

namespace korvel::platform {
namespace {

std::vector<Ref<Node>>& Unannounced() {
  static std::vector<Ref<Node>> nodes;
  return nodes;
}

std::vector<Ref<Node>>& Surfaces() {
  static std::vector<Ref<Node>> surfaces;
  return surfaces;
}

QRectF InScene(const Item& item) { return item.mapRectToScene(item.boundingRect()); }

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

void Node::StandsInSight() {
  FrameClock& clock = FrameClock::Instance();
  if (!inSightSinceMs_) Surfaces().emplace_back(this);
  inSightSinceMs_ = clock.NowMs();
  seeing_ = clock.BeginWait();
  seen_ = clock.After(kSeeingMs, [this] { seeing_.Release(); });
}

void Node::AnnounceCreated() {
  // The queue is emptied first, so nodes completed inside `OnCreated` form a new batch with its
  // own post.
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
    // Marking the stage before the handlers run means a nested or repeated call skips this node.
    if (!node || std::exchange(node->stage_, Stage::Retired) == Stage::Retired) continue;
    if (node->inSightSinceMs_ && node->isVisible()) node->UncoverWhatLiesBeneath();
    Guarded([&] { node->OnDestroyed(); });
    Guarded([&] { node->OnDestroyEvent.Raise(); });
  }
  // Lifetimes end only after every handler has run, and kept objects are let go last. A handler
  // may delete nodes, hence the tests.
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
  if (inSightSinceMs_ && data.boolValue) StandsInSight();
  if (inSightSinceMs_ && !data.boolValue) UncoverWhatLiesBeneath();
  StartWhenVisible();
  Guarded([&] { OnVisibilityChanged(data.boolValue); });
}

// A surface that came while this one covered it, the user sees only now. One that stood before this one came, the
// user has seen already, so a quick tap after closing a dialog still reaches the screen beneath.
void Node::UncoverWhatLiesBeneath() const {
  std::erase_if(Surfaces(), [](const Ref<Node>& surface) { return !surface; });
  const QRectF place = InScene(*this);
  for (const Ref<Node>& other : std::vector(Surfaces())) {
    if (other.Get() == this || other->stage_ == Stage::Retired || !other->isVisible()) continue;
    // If this surface came at 1000 ms, an overlapping one from 1500 ms starts its time anew, while
    // one from 600 ms does not.
    if (other->inSightSinceMs_ > inSightSinceMs_ && InScene(*other).intersects(place)) other->StandsInSight();
  }
}

void Node::StartWhenVisible() {
  if (stage_ != Stage::Created || !isVisible()) return;
  FrameClock::Instance().Post([self = Ref(this)] {
    // Several posts may be pending for one node, and it may be hidden or gone by now; the stage
    // lets only the first that fits start it.
    if (!self || self->stage_ != Stage::Created || !self->isVisible()) return;
    self->stage_ = Stage::Started;
    self->OnStarted();
  });
}

}  // namespace korvel::platform
