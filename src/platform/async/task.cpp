/*
 * Carries a task's outcome to the coroutines that wait for it, and ends their waits early on
 * cancellation. `Suspend` ties a waiting coroutine to both the task and its owner's lifetime;
 * `Finish` records the first outcome and resumes the waiters directly. The helpers below build on
 * this to combine tasks.
 */
#include "platform/async/task.h"

#include "platform/async/frame_clock.h"

namespace korvel::platform {
namespace detail {

TaskCore::~TaskCore() {
  if (error_ && !errorSeen_) LogUnhandled(error_);
}

void TaskCore::Finish(std::exception_ptr error) {
  if (std::exchange(done_, true)) return;
  error_ = std::move(error);
  for (const auto& continuation : std::exchange(continuations_, {})) continuation();
}

void TaskCore::RethrowError() {
  errorSeen_ = true;
  if (error_) std::rethrow_exception(error_);
}

Owner::Registration Suspend(std::coroutine_handle<> coroutine, TaskCore& core, const std::optional<Owner>& watched) {
  // Both callbacks share one handle, emptied before resuming, so the later of the two finds
  // nothing to resume.
  const auto resume = [waiting = std::make_shared<std::coroutine_handle<>>(coroutine)] {
    if (const auto handle = std::exchange(*waiting, nullptr)) handle.resume();
  };
  core.WhenDone(resume);
  return watched ? watched->OnEnd(resume) : nullptr;
}

std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<TaskCore> core) {
  return {nullptr, [core = std::move(core)](void*) {
            if (core->Done()) return;
            FrameClock::Instance().Post([core] { core->Finish(std::make_exception_ptr(Cancelled())); });
          }};
}

static Task<> Relay(Task<> task, TaskSource<> source) {
  try {
    co_await task;
    source.SetResult();
  } catch (...) {
    // The owner ended first and nobody awaits this relay, so rethrowing leaves the error to be
    // logged by `~TaskCore`.
    if (source.Done()) throw;
    source.SetError(std::current_exception());
  }
}

Task<> FirstOf(Owner owner, Task<> task) {
  const TaskSource<> source;
  if (!owner.Alive()) source.Cancel();
  const auto registration = owner.OnEnd([source] { source.Cancel(); });
  Relay(task, source);
  co_await source.GetTask();
}

}  // namespace detail

Task<> Completed() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // The tasks are already running, so awaiting them in turn does not serialise them. Later errors
  // are logged, since only the first can be thrown.
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (first) LogUnhandled(std::current_exception());
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<bool> Succeeds(Task<> task) {
  try {
    co_await task;
    co_return true;
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    LogUnhandled(std::current_exception());
    co_return false;
  }
}

}  // namespace korvel::platform
