#pragma once

#include "framework/base.h"
#include "platform/scene/ref.h"
#include "platform/ui/easing.h"

namespace korvel::framework {

enum class Loop { None, Loop, PingPong };

// Moves an item from where it is to a position. It advances by itself, once per frame; times are in seconds.
class TweenAnchorPosition {
 public:
  static qreal EvaluateProgress(qreal t, Ease ease, qreal duration) {
    return Eased(ease, duration > 0 ? t / duration : 1);
  }

  void Run(const Ref<Item>& transform, QPointF to);
  // The item stays where it is.
  void Stop() { isRunning_ = false; }
  bool IsRunning() const { return isRunning_; }

  qreal duration = 0.5;
  // Spent once, before the next run.
  qreal delay = 0;
  Ease ease = Ease::OutQuart;
  Loop loop = Loop::None;
  // In the first frame that finds a run finished or stopped.
  Event<> OnEnd;

 private:
  void Update();
  void Advance(qreal seconds);

  bool isRunning_ = false;
  qreal time_ = 0;
  Ref<Item> transform_;
  QPointF from_;
  QPointF to_;
  ScopeGuard motion_;
  Subscription ticks_;
  Lifetime lifetime_;
};

}  // namespace korvel::framework
