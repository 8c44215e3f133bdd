#pragma once

#include <QStringView>
#include <coroutine>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>

#include "platform/async/lifetime.h"

namespace korvel::platform {

template <class T = void>
class Task;

namespace detail {

// The outcome of a task, and who waits for it.
class TaskCore {
 public:
  ~TaskCore();

  bool Done() const { return done_; }
  // The first outcome stands.
  void Finish(std::exception_ptr error = nullptr);
  void WhenDone(std::function<void()> continuation) { continuations_.push_back(std::move(continuation)); }
  void RethrowError();

 private:
  bool done_ = false;
  bool errorSeen_ = false;
  std::exception_ptr error_;
  std::vector<std::function<void()>> continuations_;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskCore {
  std::optional<Stored<T>> value;
};

// Resumes `coroutine` once: when `core` is done or `watched` ends, whichever comes first.
Owner::Registration Suspend(std::coroutine_handle<> coroutine, TaskCore& core, const std::optional<Owner>& watched);

// Cancels `core` on the next frame when the result is dropped before `core` is done.
std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<TaskCore> core);

template <class T>
struct Awaiter {
  std::shared_ptr<TaskState<T>> state;
  const std::optional<Owner>& watched;
  Owner::Registration registration;

  bool Orphaned() const { return watched && !watched->Alive(); }
  bool await_ready() const { return state->Done() || Orphaned(); }
  void await_suspend(std::coroutine_handle<> coroutine) { registration = Suspend(coroutine, *state, watched); }
  T await_resume() const {
    if (Orphaned()) throw Cancelled();
    state->RethrowError();
    if constexpr (!std::is_void_v<T>) return *state->value;
  }
};

// What a coroutine holds of the object that it belongs to.
struct Anchor {
  Anchor() = default;
  template <class Self, class... Rest>
  explicit Anchor(const Self& self, const Rest&...) {
    if constexpr (std::derived_from<Self, Pinned>) pin = self.shared_from_this();
    if constexpr (std::derived_from<Self, Watched>) watched = Owner(static_cast<const Watched*>(&self));
  }

  std::shared_ptr<const Pinned> pin;
  std::optional<Owner> watched;
};

template <class T>
struct PromiseBase : Anchor {
  using Anchor::Anchor;

  // The frame goes first, so that its scope guards have run by the time anyone sees the result.
  struct Finisher {
    PromiseBase& promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const noexcept {
      const auto finished = std::move(promise.state);
      const auto failure = std::move(promise.error);
      coroutine.destroy();
      finished->Finish(failure);
    }
    void await_resume() const noexcept {}
  };

  Task<T> get_return_object() { return Task<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  Finisher final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { error = std::current_exception(); }
  template <class U>
  Awaiter<U> await_transform(const Task<U>& task) {
    return {task.state_, watched};
  }

  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

template <class T>
concept OwnsItsValue = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::same_as<T, QStringView> &&
                       !std::ranges::borrowed_range<T>;

template <class T>
concept SafeSelf = std::is_lvalue_reference_v<T> && (std::derived_from<std::remove_cvref_t<T>, Pinned> ||
                                                     std::derived_from<std::remove_cvref_t<T>, Watched>);

template <class... Parameters>
inline constexpr bool kSafeCoroutine = true;
template <class First, class... Rest>
inline constexpr bool kSafeCoroutine<First, Rest...> =
    (OwnsItsValue<First> || SafeSelf<First>) && (OwnsItsValue<Rest> && ...);

}  // namespace detail

// Work that starts at once and runs to its first wait. It need not be awaited: its error is then logged. It may be
// awaited any number of times, each await getting a copy of the result.
template <class T>
class Task {
 public:
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool Done() const { return state_->Done(); }
  // The result of a finished task; throws its error.
  T Result() const {
    if (!Done()) throw Error("the task has not finished");
    state_->RethrowError();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

 private:
  template <class>
  friend struct detail::PromiseBase;
  std::shared_ptr<detail::TaskState<T>> state_;
};

// Finishes a task from outside, resuming its awaiters at once. The first outcome stands. When the last copy is dropped
// without one, the task is cancelled.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }
  bool Done() const { return state_->Done(); }

  void SetResult(detail::Stored<T> value = {}) const {
    if (Done()) return;
    const auto state = state_;
    state->value.emplace(std::move(value));
    state->Finish();
  }
  void SetError(std::exception_ptr error) const { std::shared_ptr(state_)->Finish(std::move(error)); }
  template <std::derived_from<std::exception> E>
  void SetError(E error) const {
    SetError(std::make_exception_ptr(std::move(error)));
  }
  void Cancel() const { SetError(Cancelled()); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
  std::shared_ptr<void> watchdog_ = detail::CancelWhenAbandoned(state_);
};

}  // namespace korvel::platform

template <class T, class... Parameters>
struct std::coroutine_traits<korvel::platform::Task<T>, Parameters...> {
  static_assert(korvel::platform::detail::kSafeCoroutine<Parameters...>,
                "A coroutine takes its parameters by value (no references, pointers or views), is not a lambda, "
                "and is a member only of a Pinned class or a Node.");
  using promise_type = korvel::platform::detail::Promise<T>;
};

namespace korvel::platform {

// A finished task, for a function that has nothing to wait for.
Task<> Completed();
template <class T>
Task<T> Completed(T value) {
  co_return value;
}

// Waits for every task, then throws the first error among them.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<> IgnoreResult(Task<T> task) {
  co_await task;
}

// Afterwards each task's `Result()` is ready.
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<>>{IgnoreResult(tasks)...});
}

// Whether `task` ends without an error, which is logged. Cancellation passes through.
Task<bool> Succeeds(Task<> task);

// The result of `task`, or none when it fails, which is logged. Cancellation passes through.
template <class T>
Task<std::optional<T>> Attempt(Task<T> task) {
  if (!co_await Succeeds(IgnoreResult(task))) co_return std::nullopt;
  co_return task.Result();
}

namespace detail {
Task<> FirstOf(Owner owner, Task<> task);
}

// `task`'s outcome, or cancellation as soon as `owner` ends. The work behind `task` goes on.
template <class T>
Task<T> Within(Owner owner, Task<T> task) {
  co_await detail::FirstOf(owner, IgnoreResult(task));
  co_return task.Result();
}

}  // namespace korvel::platform
