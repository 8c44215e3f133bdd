#pragma once

#include <memory>

#include "framework/base.h"
#include "platform/async/scope_guard.h"

namespace korvel::framework {

// Lets the first of overlapping flows win, such as the first of two taps on a submit button. Every way out frees it.
//
//   const auto turn = posting_.Enter();
class OneAtATime {
 public:
  // While an earlier turn lasts this throws `Cancelled`, which ends the caller quietly.
  ScopeGuard Enter() {
    if (std::exchange(*busy_, true)) throw Cancelled();
    return ScopeGuard([busy = busy_] { *busy = false; });
  }

  bool Busy() const { return *busy_; }

 private:
  // Shared with the guard, which may outlive the view that holds this.
  std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

}  // namespace korvel::framework
