#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/async/waits.h"

namespace korvel::platform {

namespace easing {
Q_NAMESPACE
QML_NAMED_ELEMENT(Ease)

// `Ease::OutQuart` in C++, `Ease.OutQuart` in a template.
// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
};
// clang-format on
Q_ENUM_NS(Ease)
}  // namespace easing
using easing::Ease;

// The curve at `progress`, which is clamped to 0..1. A value outside the enumeration gives 0.
qreal Eased(Ease ease, qreal progress);

// Calls `apply` with the eased progress: with 0 at once, then on every frame, and last with exactly 1. It is cancelled
// with `owner`; to let a new tween replace a running one, name a `Lifetime` member and `Renew` it first.
Task<> Tween(Owner owner, double ms, Ease ease, std::function<void(qreal)> apply);

// The same from one number, point or size to another: `Tween(this, y(), 0.0, 200, Ease::OutQuad, [this](qreal y)
// {...})`.
template <class T>
Task<> Tween(Owner owner, T from, std::type_identity_t<T> to, double ms, Ease ease,
             std::type_identity_t<std::function<void(T)>> apply) {
  return Tween(std::move(owner), ms, ease, [from, to, apply = std::move(apply)](qreal progress) {
    apply(progress == 1 ? to : static_cast<T>(from + (to - from) * progress));
  });
}

}  // namespace korvel::platform
