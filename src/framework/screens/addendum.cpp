/*
 * Runs callbacks that may be empty; the coroutine's frame owns its copy.
 */
#include "framework/screens/addendum.h"

namespace korvel::framework {

void Invoke(Action action) {
  if (action) action();
}

Task<> Invoke(AsyncAction action) {
  if (action) co_await action();
}

}  // namespace korvel::framework
