#pragma once

#include <QVariantMap>

#include "platform/scene/node.h"
#include "platform/ui/easing.h"

namespace korvel::platform {

// One named state of an `Animator`: it takes the animator's `value` from `from` to `to` in `duration` milliseconds.
class AnimatorState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_VALUE(QString, name, {})
  TEMPLATE_VALUE(qreal, duration, 200)
  TEMPLATE_VALUE(qreal, from, 0)
  TEMPLATE_VALUE(qreal, to, 1)
  // Starts from the present value instead of `from`, so that an interruption does not jump.
  TEMPLATE_VALUE(bool, fromCurrent, false)
  TEMPLATE_VALUE(korvel::platform::easing::Ease, ease, Ease::OutCubic)
  // Repeats for ever. It counts as ended after its first pass, and the driver does not wait for it.
  TEMPLATE_VALUE(bool, loop, false)
  // The state that follows by itself.
  TEMPLATE_VALUE(QString, next, {})
  // A trigger that starts this state, besides the one of its own name.
  TEMPLATE_VALUE(QString, trigger, {})
  // A flag that starts this state when it is raised (`when`) or lowered (`unless`).
  TEMPLATE_VALUE(QString, when, {})
  TEMPLATE_VALUE(QString, unless, {})
  // Names for `Animator::OnEvent`, each with its point in the state from 0 to 1: `events: ({ "Flash": 0.5 })`.
  TEMPLATE_VALUE(QVariantMap, events, {})
};

// Times named states on the frame clock; the template binds its look to `value`, or to `current` and `progress`.
// Time passes only while the animator is visible, so place it inside what it animates.
//
//   Animator {
//       id: fold
//       AnimatorState { name: "Expand"; fromCurrent: true; to: 1 }
//       AnimatorState { name: "Collapse"; fromCurrent: true; to: 0 }
//   }
//   Item { height: 160 + 400 * fold.value }
//
// Import Korvel.Platform after QtQuick, which has an abstract type of the same name.
class Animator : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Plays from the moment the animator is made.
  TEMPLATE_VALUE(QString, defaultState, {})
  // Plays the default state afresh each time the animator is shown; otherwise it goes on where it was hidden.
  TEMPLATE_VALUE(bool, restartWhenShown, false)
  // The state's name, its even progress from 0 to 1, and the eased value. A template may give `value` a start.
  VIEW_STATE(QString, current, {})
  VIEW_STATE(qreal, progress, 0)
  VIEW_STATE(qreal, value, 0)
  // What `SetBool` has set: `animator.flags["Exist Next"] === true`.
  VIEW_STATE(QVariantMap, flags, {})

 public:
  using Node::Node;

  bool HasState(const QString& name) const;
  // Plays a state from `normalizedTime` (1 jumps to its end). `endAction` runs once, on the first later frame at which
  // `IsEnd` holds, be it for a state played since; it is dropped with the animator. An unknown state is a warning, and
  // ends at once.
  void Play(const QString& name, qreal normalizedTime = 0, std::function<void()> endAction = {});
  // Plays a state from its start and finishes when `endAction` would run. Cancelled with the animator.
  Task<> PlayToEnd(const QString& name);
  // Whether the state has run to its end, or the animator is hidden.
  bool IsEnd() const;

  // Plays the state that has this name or this `trigger`, if there is one.
  void SetTrigger(const QString& name);
  // A flag that changes plays the state that names it. Its first setting jumps to that state's end.
  void SetBool(const QString& name, bool on);
  bool GetBool(const QString& name) const { return flags.Get().value(name).toBool(); }

  // A state has passed one of its `events`.
  Event<QString> OnEvent;
  // The named state has run to its end.
  Event<QString> OnStateEnd;

 protected:
  void componentComplete() override;
  void OnVisibilityChanged(bool visible) override;

 private:
  const AnimatorState* Find(QString AnimatorState::* field, const QString& text) const;
  void Enter(const AnimatorState* state, qreal normalizedTime);
  void Publish();
  void Tick();
  void Advance();
  void RunEndActions();
  void Reschedule();

  struct EndAction {
    qint64 frame;
    std::function<void()> action;
  };

  const AnimatorState* state_ = nullptr;
  qreal time_ = 1;
  qreal from_ = 0;
  bool running_ = false;
  bool ticking_ = false;
  qint64 enteredAtFrame_ = 0;
  quint64 run_ = 0;
  QStringList dueEvents_;
  std::vector<EndAction> endActions_;
  Subscription ticks_;
  ScopeGuard motion_;
};

}  // namespace korvel::platform
