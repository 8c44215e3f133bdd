#include "platform/async/frame_clock.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QTimer>
#include <malloc.h>

namespace korvel::platform {
namespace {

// After a stall, movement takes one long step instead of leaping.
constexpr double kLongestDeltaMs = 100;
// Absorbs the rounding of summed frame lengths, so that 100 ms are six frames.
constexpr double kSlackMs = 0.001;
// Frames with nothing to do, after some work, before freed memory goes back to the system.
constexpr int kQuietFramesBeforeTrim = 30;

}  // namespace

class FrameClock::AnimationDriver : public QAnimationDriver {
 public:
  using QAnimationDriver::QAnimationDriver;

  qint64 elapsed() const override { return qRound64(Instance().NowMs() - startedAtMs_); }

 protected:
  void start() override {
    startedAtMs_ = Instance().NowMs();
    QAnimationDriver::start();
  }

 private:
  double startedAtMs_ = 0;
};

FrameClock& FrameClock::Instance() {
  // Never destroyed: suspended flows must not be resumed while the process is torn down.
  static auto* clock = new FrameClock;
  return *clock;
}

void FrameClock::Start() {
  timer_ = new QTimer(QCoreApplication::instance());
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->callOnTimeout([this] { StepInRealTime(); });
  sinceLastFrame_.start();
  timer_->start(static_cast<int>(kFrameMs));
}

void FrameClock::PostArrival(Action action) {
  Post(std::move(action));
  if (!timer_ || motion_ > 0 || std::exchange(frameBroughtForward_, true)) return;
  QTimer::singleShot(0, timer_, [this] {
    if (frameBroughtForward_ && !posted_.empty()) StepInRealTime();
  });
}

// The next frame is due a whole frame after this one.
void FrameClock::StepInRealTime() {
  frameBroughtForward_ = false;
  const double elapsedMs = static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e6;
  sinceLastFrame_.restart();
  timer_->start();
  Step(elapsedMs);
  TrimWhenQuiet();
}

// Start-up and every screen change free far more than they keep, and the allocator holds on to what was freed. Once
// the app has had nothing to do for a while, that goes back to the system, once per stretch of work.
void FrameClock::TrimWhenQuiet() {
  if (HasWork() || HasMotion()) {
    quietFrames_ = 0;
    return;
  }
  if (quietFrames_ < kQuietFramesBeforeTrim && ++quietFrames_ == kQuietFramesBeforeTrim) malloc_trim(0);
}

void FrameClock::UseSteppedTime() {
  if (animationDriver_) return;
  animationDriver_ = new AnimationDriver(QCoreApplication::instance());
  animationDriver_->install();
  // Qt hands running animations back to its own timer, which must happen while there is still an event loop.
  qAddPostRoutine([] { delete std::exchange(Instance().animationDriver_, nullptr); });
}

void FrameClock::Step(double elapsedMs) {
  nowMs_ += elapsedMs;
  deltaMs_ = std::min(elapsedMs, kLongestDeltaMs);
  ++frameCount_;
  if (animationDriver_ && animationDriver_->isRunning()) animationDriver_->advance();

  for (const Action& action : std::exchange(posted_, {})) Guarded(action);
  RunDueTimers();
  OnFrame.Raise();
  OnLateFrame.Raise();
  while (!endOfFrame_.empty()) {
    for (const Action& action : std::exchange(endOfFrame_, {})) Guarded(action);
  }
}

ScopeGuard FrameClock::After(double ms, Action action) {
  const std::pair key(nowMs_ + std::max(ms, 2 * kSlackMs), nextTimerId_++);
  timers_.emplace(key, std::move(action));
  return ScopeGuard([this, key] { timers_.extract(key); });
}

ScopeGuard FrameClock::Count(int& counter) {
  ++counter;
  return ScopeGuard([&counter] { --counter; });
}

void FrameClock::RunDueTimers() {
  while (!timers_.empty() && timers_.begin()->first.first <= nowMs_ + kSlackMs) {
    auto timer = timers_.extract(timers_.begin());
    Guarded(timer.mapped());
  }
}

}  // namespace korvel::platform
