/*
 * Moves an item from its present position to a target, a little each frame. `Run` restarts the
 * clock and the frame callback, `Advance` sets the position, and `Update` notices the end and
 * raises `OnEnd`.
 */
#include "framework/scroll/tween_anchor_position.h"

namespace korvel::framework {

void TweenAnchorPosition::Run(const Ref<Item>& transform, QPointF to) {
  from_ = transform->position();
  to_ = to;
  transform_ = transform;
  time_ = 0;
  isRunning_ = true;
  motion_ = loop == Loop::None ? FrameClock::Instance().BeginMotion() : ScopeGuard();
  ticks_.Cancel();
  ticks_ = EveryFrame(lifetime_, [this] { Update(); });
}

void TweenAnchorPosition::Update() {
  // An item destroyed on the way stops the tween, which then ends through the same steps as a
  // finished one.
  if (!transform_) Stop();
  if (isRunning_) Advance(FrameClock::Instance().DeltaSeconds());
  if (isRunning_) return;
  ticks_.Cancel();
  motion_.Release();
  OnEnd.Raise();
}

void TweenAnchorPosition::Advance(qreal seconds) {
  if (delay > 0) {
    delay -= seconds;
    return;
  }
  time_ += seconds;
  if (time_ < duration) {
    transform_->setPosition(from_ + (to_ - from_) * EvaluateProgress(time_, ease, duration));
    return;
  }
  time_ = 0;
  isRunning_ = loop != Loop::None;
  if (loop == Loop::PingPong) std::swap(from_, to_);
  // After the swap `from_` is the end just reached, so a ping-pong turns round there, while a
  // plain loop jumps back to its start.
  transform_->setPosition(loop == Loop::None ? to_ : from_);
}

}  // namespace korvel::framework
