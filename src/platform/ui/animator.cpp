/*
 * Runs one state at a time on frame ticks: entering a state sets its clock and start value, and
 * each tick advances the time, publishes the eased value and raises the events it has reached.
 * Each entry raises a run counter, by which a tick notices that a handler has entered another
 * state. End actions wait in a queue of their own, and ticking stops once nothing plays and no
 * action waits.
 */
#include "platform/ui/animator.h"

namespace korvel::platform {
namespace {

// Absorbs the rounding of summed frames, so that 200 ms are twelve frames.
constexpr qreal kSlack = 1e-6;

}  // namespace

bool Animator::HasState(const QString& name) const { return Find(&AnimatorState::name, name) != nullptr; }

void Animator::Play(const QString& name, qreal normalizedTime, std::function<void()> endAction) {
  const AnimatorState* state = Find(&AnimatorState::name, name);
  if (!state) qWarning("An animator has no state \"%s\"", qUtf8Printable(name));
  // Queued before `Enter`, whose `Reschedule` then asks for frames even when the state is unknown.
  if (endAction) endActions_.push_back({FrameClock::Instance().FrameCount(), std::move(endAction)});
  Enter(state, normalizedTime);
}

Task<> Animator::PlayToEnd(const QString& name) {
  const TaskSource<> source;
  Play(name, 0, [source] { source.SetResult(); });
  return Within(this, source.GetTask());
}

bool Animator::IsEnd() const { return time_ >= 1 || !isVisible(); }

void Animator::SetTrigger(const QString& name) {
  const AnimatorState* state = Find(&AnimatorState::trigger, name);
  if (!state) state = Find(&AnimatorState::name, name);
  if (state) Enter(state, 0);
}

void Animator::SetBool(const QString& name, bool on) {
  QVariantMap changed = flags;
  const bool isFirst = !changed.contains(name);
  // An unset flag also reads as false, so a first `SetBool(name, false)` must get past this check
  // to reach its `unless` state.
  if (!isFirst && GetBool(name) == on) return;
  changed[name] = on;
  flags = changed;
  if (const auto* state = Find(on ? &AnimatorState::when : &AnimatorState::unless, name)) Enter(state, isFirst ? 1 : 0);
}

void Animator::componentComplete() {
  Node::componentComplete();
  if (!defaultState.isEmpty()) Play(defaultState);
}

void Animator::OnVisibilityChanged(bool visible) {
  if (visible && restartWhenShown && !defaultState.isEmpty()) Play(defaultState);
  Reschedule();
}

const AnimatorState* Animator::Find(QString AnimatorState::* field, const QString& text) const {
  for (const QObject* child : children()) {
    const auto* state = qobject_cast<const AnimatorState*>(child);
    if (state && !text.isEmpty() && state->*field == text) return state;
  }
  return nullptr;
}

void Animator::Enter(const AnimatorState* state, qreal normalizedTime) {
  ++run_;
  state_ = state;
  running_ = state != nullptr;
  time_ = state ? std::clamp(normalizedTime, 0.0, 1.0) : 1;
  enteredAtFrame_ = FrameClock::Instance().FrameCount();
  dueEvents_.clear();
  if (state) {
    from_ = state->fromCurrent ? value.Get() : state->from;
    const auto point = [state](const QString& event) { return state->events[event].toReal(); };
    for (const QString& event : state->events.keys()) {
      // Starting at 0.5 drops an event at 0.3 but keeps one at 0.5.
      if (point(event) >= time_) dueEvents_ << event;
    }
    std::ranges::stable_sort(dueEvents_, {}, point);
    Publish();
  }
  Reschedule();
}

void Animator::Publish() {
  // A loop's time keeps growing, so that `IsEnd` stays true after the first pass; 2.25 shows as
  // 0.25.
  const qreal shown = state_->loop ? std::fmod(time_, 1) : time_;
  current = state_->name;
  progress = shown;
  value = std::lerp(from_, state_->to, shown == 1 ? 1 : Eased(state_->ease, shown));
}

void Animator::Tick() {
  // The frame in which a state was entered does not count towards its time.
  if (running_ && isVisible() && enteredAtFrame_ != FrameClock::Instance().FrameCount()) Advance();
  if (IsEnd()) RunEndActions();
  if (state_ && !running_ && !state_->next.isEmpty()) Play(state_->next);
  Reschedule();
}

void Animator::Advance() {
  // The lower bound keeps a duration of 0 from dividing by zero; such a state ends at its first
  // frame with a positive delta.
  time_ += FrameClock::Instance().DeltaSeconds() * 1000 / std::max(state_->duration, kSlack);
  const bool passed = time_ >= 1 - kSlack;
  if (passed) time_ = state_->loop ? std::max(time_, 1.0) : 1;
  Publish();

  // Any handler may play another state.
  const quint64 run = run_;
  // The run is compared first, because a handler may have changed `state_` and refilled the list.
  // Only `Enter` fills it, so a loop raises its events in the first pass alone.
  while (run == run_ && !dueEvents_.isEmpty() && state_->events[dueEvents_.first()].toReal() <= time_) {
    OnEvent.Raise(dueEvents_.takeFirst());
  }
  if (run != run_ || !passed || state_->loop) return;
  running_ = false;
  OnStateEnd.Raise(state_->name);
}

void Animator::RunEndActions() {
  const qint64 frame = FrameClock::Instance().FrameCount();
  // Actions are appended in frame order, so those before the first one of this frame are due. They
  // leave the queue before they run, since an action may call `Play` and queue another.
  const auto later = std::ranges::find(endActions_, frame, &EndAction::frame);
  const std::vector<EndAction> due(endActions_.begin(), later);
  endActions_.erase(endActions_.begin(), later);
  for (const EndAction& end : due) Guarded(end.action);
}

// An animator at rest costs nothing per frame.
void Animator::Reschedule() {
  const bool plays = running_ && isVisible();
  const bool needsFrames = plays || !endActions_.empty();
  const bool endsByItself = !endActions_.empty() || (plays && !state_->loop);
  motion_ = endsByItself ? FrameClock::Instance().BeginMotion() : ScopeGuard();
  if (std::exchange(ticking_, needsFrames) == needsFrames) return;
  ticks_.Cancel();
  if (needsFrames) ticks_ = EveryFrame(this, [this] { Tick(); });
}

}  // namespace korvel::platform
