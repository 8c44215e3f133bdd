/*
 * Changes and reads the tree of items: removal, parents, sibling order and layout. `Destroy` only
 * marks an item in a shared set and queues its deletion for the end of the frame, so `IsDying` can
 * answer in between. When the deletion runs, the nodes are retired first, while the tree still
 * stands.
 */
#include "platform/scene/items.h"

#include <QSet>

#include "platform/async/frame_clock.h"
#include "platform/scene/node.h"

namespace korvel::platform {
namespace {

QSet<const Item*>& Dying() {
  static QSet<const Item*> dying;
  return dying;
}

void DestroyNow(const Ref<Item>& item) {
  // An item queued on its own may already have gone along with a parent deleted earlier.
  if (!item) return;
  std::vector<Ref<Node>> nodes = Descendants<Node>(item);
  if (const auto node = item.As<Node>()) nodes.insert(nodes.begin(), node);
  Node::Retire(nodes);
  delete item.Get();
}

// Children first, so that sizes travel up.
void Polish(Item& item) {
  for (Item* child : item.childItems()) Polish(*child);
  item.ensurePolished();
}

}  // namespace

void Destroy(const Ref<Item>& item) {
  if (!item || Dying().contains(item.Get())) return;
  Dying().insert(item.Get());
  // The mark goes with the object, however it is deleted, so a new item at the same address is not
  // taken for a dying one.
  QObject::connect(item.Get(), &QObject::destroyed, [address = item.Get()] { Dying().remove(address); });
  FrameClock::Instance().AtEndOfFrame([item] { DestroyNow(item); });
}

void DestroyChildren(const Ref<Item>& parent) {
  for (Item* child : parent->childItems()) Destroy(child);
}

bool IsDying(const Ref<Item>& item) {
  for (const Item* above = item.Get(); above; above = above->parentItem()) {
    if (Dying().contains(above)) return true;
  }
  return false;
}

void SetParent(const Ref<Item>& item, const Ref<Item>& parent, bool keepScenePosition) {
  // Measured before the move, as it needs the old parent.
  const QPointF position = keepScenePosition ? parent->mapFromItem(item->parentItem(), item->position()) : QPointF();
  item->setParentItem(&*parent);
  item->setParent(&*parent);
  SetAsLastSibling(item);
  if (keepScenePosition) item->setPosition(position);
}

int SiblingIndex(const Ref<Item>& item) {
  return item->parentItem() ? static_cast<int>(item->parentItem()->childItems().indexOf(item.Get())) : 0;
}

void SetSiblingIndex(const Ref<Item>& item, int index) {
  Item* parent = item->parentItem();
  if (!parent) return;
  const QList<Item*> siblings = parent->childItems();
  // With three siblings, an index of 7 becomes 2.
  const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  const int current = SiblingIndex(item);
  if (target < current) item->stackBefore(siblings[target]);
  // Moving A to 2 in A B C must go after C, giving B C A; before C would give B A C.
  if (target > current) item->stackAfter(siblings[target]);
}

void SetAsLastSibling(const Ref<Item>& item) { SetSiblingIndex(item, std::numeric_limits<int>::max()); }

void LayoutNow(const Ref<Item>& item) {
  // A layout hands widths down, and texts that rewrap hand new heights back up.
  Polish(*item);
  Polish(*item);
}

QString ClassName(const QMetaObject& type) {
  const QMetaObject* cpp = &type;
  while (QByteArrayView(cpp->className()).contains("_QML")) cpp = cpp->superClass();
  return QString(cpp->className()).section("::", -1);
}

}  // namespace korvel::platform
