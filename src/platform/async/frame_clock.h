#pragma once

#include <QElapsedTimer>
#include <functional>
#include <map>
#include <vector>

#include "platform/async/event.h"
#include "platform/async/scope_guard.h"

class QTimer;

namespace korvel::platform {

// The app's heartbeat. A frame runs what was posted, then the timers that are due, then `OnFrame`, `OnLateFrame`, and
// last what was left for its end. It runs at 60 Hz once started; tests and the driver step it instead.
class FrameClock {
 public:
  static constexpr double kFrameMs = 1000.0 / 60;
  using Action = std::function<void()>;

  static FrameClock& Instance();

  void Start();
  // From now on Qt's animations follow `Step` too. Needs the application object.
  void UseSteppedTime();
  bool IsStepped() const { return animationDriver_ != nullptr; }
  void Step(double elapsedMs = kFrameMs);

  // Monotonic milliseconds since the first frame.
  double NowMs() const { return nowMs_; }
  double DeltaSeconds() const { return deltaMs_ / 1000; }
  qint64 FrameCount() const { return frameCount_; }

  // Runs `action` at the start of the next frame: the way in for anything that Qt reports between frames.
  void Post(Action action) { posted_.push_back(std::move(action)); }
  // The same for something that has arrived from outside (an answer, a finished job). On the real clock, while nothing
  // moves, it also brings that frame forward, so that a chain of requests does not wait out a frame at each link.
  void PostArrival(Action action);
  // Runs `action` on the first later frame at which `ms` have passed, unless the guard has ended by then.
  ScopeGuard After(double ms, Action action);
  void AtEndOfFrame(Action action) { endOfFrame_.push_back(std::move(action)); }

  // Marks real work (a request, a decode, a page load). A stepped clock is not stepped until it is over.
  ScopeGuard BeginWork() { return Count(work_); }
  // Marks something that ends by itself as frames pass (an animation, an opening, a fling). The driver waits for it.
  ScopeGuard BeginMotion() { return Count(motion_); }
  // The same for a short wait, which the driver waits for like a motion, although nothing moves meanwhile.
  ScopeGuard BeginWait() { return Count(waits_); }
  bool HasWork() const { return work_ > 0; }
  bool HasMotion() const { return motion_ > 0 || waits_ > 0 || !posted_.empty() || !endOfFrame_.empty(); }

  Event<> OnFrame;
  Event<> OnLateFrame;

 private:
  class AnimationDriver;

  static ScopeGuard Count(int& counter);
  void RunDueTimers();
  void StepInRealTime();
  void TrimWhenQuiet();

  double nowMs_ = 0;
  double deltaMs_ = kFrameMs;
  qint64 frameCount_ = 0;
  quint64 nextTimerId_ = 0;
  int work_ = 0;
  int motion_ = 0;
  int waits_ = 0;
  std::vector<Action> posted_;
  std::vector<Action> endOfFrame_;
  std::map<std::pair<double, quint64>, Action> timers_;
  QElapsedTimer sinceLastFrame_;
  AnimationDriver* animationDriver_ = nullptr;
  // The real clock's timer, once started.
  QTimer* timer_ = nullptr;
  bool frameBroughtForward_ = false;
  int quietFrames_ = 0;
};

}  // namespace korvel::platform
