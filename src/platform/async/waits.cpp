/*
 * Turns callbacks of the frame clock into tasks and subscriptions. A wait here is mostly a
 * `TaskSource` that a clock callback settles, with `Within` tying its task to an owner where one
 * is given. `RunOnPool` leaves the thread: its job runs on a pool worker, and its completion
 * returns through the application object and then the clock.
 */
#include "platform/async/waits.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace korvel::platform {
namespace {

constexpr double kLongestSettledDelayMs = 1000;

FrameClock& Clock() { return FrameClock::Instance(); }

Task<> RunAfter(Task<> wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

Task<> Delay(double ms) { return Delay(Owner::Forever(), ms); }

Task<> Delay(Owner owner, double ms) {
  // The guard lives until the delay ends or is cancelled. A delay of 1000 ms still counts as a
  // wait, one of 1001 ms holds an empty guard.
  const ScopeGuard wait = ms <= kLongestSettledDelayMs ? Clock().BeginWait() : ScopeGuard();
  co_await IdleDelay(owner, ms);
}

Task<> IdleDelay(Owner owner, double ms) {
  const TaskSource<> source;
  const ScopeGuard timer = Clock().After(ms, [source] { source.SetResult(); });
  co_await Within(owner, source.GetTask());
}

Task<> NextFrame() {
  const TaskSource<> source;
  Clock().Post([source] { source.SetResult(); });
  return source.GetTask();
}

Task<> DelayFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
}

Task<> EndOfFrame() {
  const TaskSource<> source;
  Clock().AtEndOfFrame([source] { source.SetResult(); });
  return source.GetTask();
}

Task<> WaitUntil(Owner owner, std::function<bool()> condition) {
  const TaskSource<> source;
  const Lifetime waiting;
  EveryFrame(waiting, [source, condition, startFrame = Clock().FrameCount()] {
    try {
      if (Clock().FrameCount() > startFrame && condition()) source.SetResult();
    } catch (...) {
      source.SetError(std::current_exception());
    }
  });
  co_await Within(owner, source.GetTask());
}

Subscription EveryFrame(const Owner& owner, std::function<void()> action) {
  return Clock().OnFrame.Subscribe(owner, std::move(action));
}

Subscription Interval(const Owner& owner, double ms, std::function<void()> action) {
  return EveryFrame(owner, [action = std::move(action), throttle = Throttle(ms), armed = false]() mutable {
    // The first `Pass` succeeds at once and only starts the period, so `armed` swallows it. With
    // 500 ms, the first call comes about 500 ms later.
    if (throttle.Pass() && std::exchange(armed, true)) action();
  });
}

bool Throttle::Pass() {
  // The small tolerance absorbs rounding: for 100 ms, an elapsed 99.9995 passes.
  if (lastMs_ && Clock().NowMs() - *lastMs_ < ms_ - 0.001) return false;
  lastMs_ = Clock().NowMs();
  return true;
}

void Debounce::Run(std::function<void()> action) {
  pending_.Renew();
  RunAfter(Delay(pending_, ms_), std::move(action));
}

Task<> detail::RunOnPool(std::function<void()> job) {
  ScopeGuard work = Clock().BeginWork();
  const TaskSource<> source;
  std::exception_ptr error;
  // The frame of this coroutine outlives the job, so the worker shares nothing that it would have to release.
  QThreadPool::globalInstance()->start([&] {
    try {
      job();
    } catch (...) {
      error = std::current_exception();
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] {
      work.Release();
      Clock().PostArrival([source] { source.SetResult(); });
    });
  });
  co_await source.GetTask();
  // Rethrown here, the job's exception reaches whoever awaits the task.
  if (error) std::rethrow_exception(error);
}

}  // namespace korvel::platform
