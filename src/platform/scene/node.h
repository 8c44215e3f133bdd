#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/async/waits.h"
#include "platform/scene/items.h"
#include "platform/scene/template_field.h"

namespace korvel::platform {

// Base of every view and control: an item with a life cycle, which can own subscriptions and waits. Being active is
// Qt's `visible`.
class Node : public QQuickItem, public Watched {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit Node(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
  ~Node() override { EndLifetime(); }

  // Keeps `object` (a presenter, an addendum) alive until this node is destroyed.
  void Keep(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }

  // Calls `action` once per frame while this node is visible.
  Subscription EachFrame(std::function<void()> action);

  // About a person's reaction to something new: a tap that comes sooner, or began before it came, was aimed at what
  // stood there before. A second tap of a double tap comes within 300 ms.
  static constexpr double kSeeingMs = 400;

  // Makes this node a surface, which the user sees come as a whole: a screen, a dialog or a sheet. It stands in the
  // user's sight from now, anew each time it is shown or a surface that came before it and lay over it goes, and
  // again when its owner calls this once its entrance has ended. For `kSeeingMs` after that the driver waits, as for a
  // motion.
  void StandsInSight();
  // Since when the surface has stood in sight, on the frame clock; unset for a node that is no surface.
  std::optional<double> InSightSinceMs() const { return inSightSinceMs_; }

  // Raised after `OnDestroyed`, while the node and everything around it is still whole.
  Event<> OnDestroyEvent;

  // For templates and `Destroy`.
  static void AnnounceCreated();
  static void Retire(const std::vector<Ref<Node>>& nodes);

 protected:
  // The template's fields are set and the node stands under its parent. Children hear it before their parents.
  virtual void OnCreated() {}
  // The first frame at which the node is visible.
  virtual void OnStarted() {}
  // After creation: the node, or something above it, was shown or hidden.
  virtual void OnVisibilityChanged(bool /*visible*/) {}
  virtual void OnDestroyed() {}

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  enum class Stage { Built, Created, Started, Retired };

  void StartWhenVisible();
  void UncoverWhatLiesBeneath() const;

  Stage stage_ = Stage::Built;
  std::vector<std::shared_ptr<void>> kept_;
  std::optional<double> inSightSinceMs_;
  ScopeGuard seeing_;
  ScopeGuard seen_;
};

}  // namespace korvel::platform
