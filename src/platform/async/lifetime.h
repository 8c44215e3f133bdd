#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/base.h"

namespace korvel::platform {

namespace detail {
struct LifetimeState;
}

// A span of time that subscriptions and waits can be tied to. It ends with its holder, or earlier by `End` or `Renew`,
// which makes it the app's cancellation source too.
class Lifetime {
 public:
  Lifetime();
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  void End();
  // Ends everything tied to it so far and starts afresh.
  void Renew();

 private:
  friend class Owner;
  std::shared_ptr<detail::LifetimeState> state_;
};

// Base of presenters, models and services. They live in a `shared_ptr`, and a running member coroutine keeps its
// object alive.
class Pinned : public std::enable_shared_from_this<Pinned> {
 public:
  virtual ~Pinned() = default;

 private:
  friend class Owner;
  Lifetime lifetime_;
};

// A strong reference to a pinned object, for a callback that is handed to another dialog: `[self = Shared(this)]`.
template <std::derived_from<Pinned> T>
std::shared_ptr<T> Shared(T* object) {
  return std::static_pointer_cast<T>(object->shared_from_this());
}

// Base of scene objects. Their member coroutines are cancelled just before they are destroyed.
class Watched {
 protected:
  ~Watched() = default;
  void EndLifetime() { lifetime_.End(); }

 private:
  friend class Owner;
  Lifetime lifetime_;
};

// Names the lifetime that a subscription or a wait ends with. Pass `this`, a view's `Ref` or a `Lifetime`.
class Owner {
 public:
  // Withdraws its callback when it is destroyed.
  using Registration = std::shared_ptr<void>;

  Owner(const Lifetime& lifetime) : state_(lifetime.state_) {}
  Owner(const Pinned* object) : state_(object->lifetime_.state_), pinned_(object->weak_from_this()) {}
  Owner(const Watched* object) : state_(object ? object->lifetime_.state_ : nullptr) {}
  template <class R>
    requires requires(const R& ref) { static_cast<const Watched*>(ref.Get()); }
  Owner(const R& ref) : Owner(static_cast<const Watched*>(ref.Get())) {}

  // For things that last as long as the process.
  static Owner Forever();

  bool Alive() const;
  // Keeps a pinned owner alive while one of its handlers runs.
  std::shared_ptr<const Pinned> Pin() const { return pinned_.lock(); }
  // Calls `callback` when the lifetime ends, unless the result was dropped. An ended lifetime never calls it.
  [[nodiscard]] Registration OnEnd(std::function<void()> callback) const;

 private:
  std::shared_ptr<detail::LifetimeState> state_;
  std::weak_ptr<const Pinned> pinned_;
};

}  // namespace korvel::platform
