#include "platform/ui/easing.h"

#include <QEasingCurve>

namespace korvel::platform {
namespace {

// Qt's exponential curves are shifted by a thousandth so that they meet their ends; these are the plain ones.
std::optional<qreal> Exponential(Ease ease, qreal s) {
  switch (ease) {
    case Ease::InExpo:
      return s == 0 ? 0 : std::exp2(10 * (s - 1));
    case Ease::OutExpo:
      return s == 1 ? 1 : 1 - std::exp2(-10 * s);
    case Ease::InOutExpo:
      if (s == 0 || s == 1) return s;
      return s < 0.5 ? std::exp2(20 * s - 10) / 2 : (2 - std::exp2(-20 * s + 10)) / 2;
    default:
      return std::nullopt;
  }
}

}  // namespace

qreal Eased(Ease ease, qreal progress) {
  using enum QEasingCurve::Type;
  static const std::array<QEasingCurve, 22> curves{Linear,     InQuad,  OutQuad,  InOutQuad,  InCubic, OutCubic,
                                                   InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                                                   InOutQuint, InSine,  OutSine,  InOutSine,  InExpo,  OutExpo,
                                                   InOutExpo,  InCirc,  OutCirc,  InOutCirc};
  const auto index = static_cast<size_t>(ease);
  if (index >= curves.size()) return 0;
  const qreal s = std::clamp(progress, 0.0, 1.0);
  return Exponential(ease, s).value_or(curves[index].valueForProgress(s));
}

Task<> Tween(Owner owner, double ms, Ease ease, std::function<void(qreal)> apply) {
  if (!owner.Alive()) throw Cancelled();
  FrameClock& clock = FrameClock::Instance();
  const ScopeGuard motion = clock.BeginMotion();
  // The slack keeps the rounding of summed frames from costing one more.
  for (double elapsed = 0; elapsed < ms - 0.001; elapsed += clock.DeltaSeconds() * 1000) {
    apply(Eased(ease, elapsed / ms));
    co_await Within(owner, NextFrame());
  }
  apply(1);
}

}  // namespace korvel::platform
