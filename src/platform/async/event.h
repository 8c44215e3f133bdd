#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/async/lifetime.h"

namespace korvel::platform {

namespace detail {
struct Slot {
  Owner owner;
  std::shared_ptr<void> handler;
  Owner::Registration registration;

  void Clear() {
    const auto released = std::exchange(handler, nullptr);
    registration = nullptr;
  }
};
}  // namespace detail

// Lets a subscription be ended before its owner does. Dropping it ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}

  void Cancel() const {
    if (const auto slot = slot_.lock()) slot->Clear();
  }

 private:
  std::weak_ptr<detail::Slot> slot_;
};

// Handlers run in the order of subscription and end with their owners. While the event is raised they may subscribe,
// cancel, or destroy the event; an error in one is logged and does not reach the others or the raiser.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  // An empty handler subscribes nothing.
  Subscription Subscribe(const Owner& owner, Handler handler) {
    if (!handler || !owner.Alive()) return {};
    std::erase_if(slots_, [](const auto& slot) { return !slot->handler; });
    auto slot = std::make_shared<detail::Slot>(owner, std::make_shared<Handler>(std::move(handler)));
    const Subscription subscription(slot);
    slot->registration = owner.OnEnd([subscription] { subscription.Cancel(); });
    slots_.push_back(std::move(slot));
    return subscription;
  }

  // `Subscribe(this, &Presenter::OnTapped)`.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(T* owner, Method method) {
    return Subscribe(owner, [owner, method](Args... args) { std::invoke(method, owner, args...); });
  }

  // Raises `other` whenever this event is raised; `owner` must hold `other`.
  Subscription Forward(const Owner& owner, Event& other) {
    return Subscribe(owner, [&other](Args... args) { other.Raise(args...); });
  }

  void Raise(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      const auto handler = std::static_pointer_cast<Handler>(slot->handler);
      if (!handler || !slot->owner.Alive()) continue;
      const auto pin = slot->owner.Pin();
      Guarded([&] { (*handler)(args...); });
    }
  }

  bool HasHandlers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot->handler != nullptr; });
  }

  void Clear() {
    for (const auto& slot : std::exchange(slots_, {})) slot->Clear();
  }

 private:
  std::vector<std::shared_ptr<detail::Slot>> slots_;
};

// A value whose observers hear it once when they subscribe, and then at every change.
template <class T>
class Observed {
 public:
  explicit Observed(T value = {}) : value_(std::move(value)) {}

  const T& Get() const { return value_; }

  void Set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed_.Raise(value_);
  }

  Subscription Subscribe(const Owner& owner, std::function<void(T)> handler) {
    const Subscription subscription = changed_.Subscribe(owner, handler);
    if (owner.Alive()) Guarded([&] { handler(value_); });
    return subscription;
  }

 private:
  T value_;
  Event<T> changed_;
};

}  // namespace korvel::platform
