/*
 * Keeps the callbacks tied to a lifetime and runs them in order of registration when it ends. A
 * `Lifetime`, its owners and their registrations share one state, which can outlive the
 * `Lifetime`.
 */
#include "platform/async/lifetime.h"

#include <map>

namespace korvel::platform {

struct detail::LifetimeState {
  bool alive = true;
  quint64 nextId = 0;
  std::map<quint64, std::function<void()>> callbacks;
};

namespace {

// Holds its own reference, as a callback may destroy the `Lifetime`. Clearing `alive` first stops
// callbacks from registering more.
void Finish(const std::shared_ptr<detail::LifetimeState> state) {
  state->alive = false;
  // One at a time, since a callback may withdraw others.
  while (!state->callbacks.empty()) {
    auto entry = state->callbacks.extract(state->callbacks.begin());
    Guarded(entry.mapped());
  }
}

}  // namespace

Lifetime::Lifetime() : state_(std::make_shared<detail::LifetimeState>()) {}

void Lifetime::End() { Finish(state_); }

// The new state is in place before the old callbacks run.
void Lifetime::Renew() { Finish(std::exchange(state_, std::make_shared<detail::LifetimeState>())); }

Owner Owner::Forever() {
  static const auto* forever = new Lifetime;
  return *forever;
}

bool Owner::Alive() const { return state_ && state_->alive; }

Owner::Registration Owner::OnEnd(std::function<void()> callback) const {
  if (!Alive()) return nullptr;
  const quint64 id = state_->nextId++;
  state_->callbacks.emplace(id, std::move(callback));
  // The deleter runs even for a null pointer, once the last copy goes.
  return Registration(nullptr, [state = state_, id](void*) { state->callbacks.extract(id); });
}

}  // namespace korvel::platform
