#pragma once

#include "platform/async/event.h"
#include "platform/async/frame_clock.h"
#include "platform/async/task.h"

namespace korvel::platform {

// A wait that names an owner is cancelled with it. In a presenter name the view, not `this`: the waiting coroutine
// keeps its presenter alive.

// The driver settles through a delay of up to a second; a longer one passes as a journey advances time.
Task<> Delay(double ms);
Task<> Delay(Owner owner, double ms);
// A delay that the driver never waits for: the pause of a perpetual loop, or a time-out.
Task<> IdleDelay(Owner owner, double ms);

Task<> NextFrame();
Task<> DelayFrames(int frames);
Task<> EndOfFrame();

// Tests `condition` once per frame, from the next frame on.
Task<> WaitUntil(Owner owner, std::function<bool()> condition);

Subscription EveryFrame(const Owner& owner, std::function<void()> action);
// Calls `action` every `ms`, the first time after `ms`.
Subscription Interval(const Owner& owner, double ms, std::function<void()> action);

// Calls `handler` with `read()` now, and then on each frame at which it has changed.
template <class Read, class Handler>
Subscription ObserveEveryFrame(const Owner& owner, Read read, Handler handler) {
  auto last = read();
  Guarded([&] { handler(last); });
  return EveryFrame(owner, [=]() mutable {
    if (auto value = read(); value != last) handler(last = std::move(value));
  });
}

// The next raising of `event`.
template <class... Args>
Task<> NextRaise(const Owner& owner, Event<Args...>& event) {
  const TaskSource<> source;
  const auto subscription = std::make_shared<Subscription>();
  *subscription = event.Subscribe(owner, [source, subscription](Args...) {
    subscription->Cancel();
    source.SetResult();
  });
  return Within(owner, source.GetTask());
}

// Lets a first call through, and no other for `ms` after it.
class Throttle {
 public:
  explicit Throttle(double ms) : ms_(ms) {}
  bool Pass();

 private:
  double ms_;
  std::optional<double> lastMs_;
};

// Runs only the last of a burst of actions, once `ms` have passed without another.
class Debounce {
 public:
  explicit Debounce(double ms) : ms_(ms) {}
  void Run(std::function<void()> action);

 private:
  double ms_;
  Lifetime pending_;
};

namespace detail {
Task<> RunOnPool(std::function<void()> job);
}

// Runs `job` on a worker thread and finishes on a later frame. The job must own all that it touches.
template <class Job>
Task<std::invoke_result_t<Job>> RunInBackground(Job job) {
  const auto result = std::make_shared<std::invoke_result_t<Job>>();
  co_await detail::RunOnPool([job, result] { *result = job(); });
  co_return std::move(*result);
}

}  // namespace korvel::platform
