#pragma once

#include <functional>

#include "platform/base.h"

namespace korvel::platform {

// Runs an action on every way out of a scope. The action may use a `Ref` that is gone.
class [[nodiscard]] ScopeGuard {
 public:
  ScopeGuard() = default;
  explicit ScopeGuard(std::function<void()> action) : action_(std::move(action)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : action_(std::exchange(other.action_, nullptr)) {}
  ScopeGuard& operator=(ScopeGuard&& other) noexcept {
    Release();
    action_ = std::exchange(other.action_, nullptr);
    return *this;
  }
  ~ScopeGuard() { Release(); }

  // Runs the action now instead of later.
  void Release() {
    if (const auto action = std::exchange(action_, nullptr)) Guarded(action);
  }
  void Dismiss() { action_ = nullptr; }

 private:
  std::function<void()> action_;
};

// Holds `flag` raised until the guard ends.
inline ScopeGuard RaiseFlag(bool& flag) {
  flag = true;
  return ScopeGuard([&flag] { flag = false; });
}

}  // namespace korvel::platform
