// What stands in for the features that are not built yet: each call is logged and does nothing. A feature deletes its
// own block, and the last one this file.

#include <source_location>

#include "framework/device/log_utility.h"
#include "framework/screens/addendum.h"

namespace {

// An empty `T`; for a task, a finished one with an empty result.
template <class T = korvel::Task<>>
T Unbuilt(std::source_location caller = std::source_location::current()) {
  korvel::LogUtility::Log(QString("not built: ") + caller.function_name());
  if constexpr (std::same_as<T, korvel::Task<>>) {
    return korvel::Completed();
  } else if constexpr (requires(T task) { task.Result(); }) {
    return korvel::Completed(decltype(std::declval<T>().Result()){});
  } else {
    return T();
  }
}

}  // namespace

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.

// Leave this line when a block goes: it lets two removals merge.
