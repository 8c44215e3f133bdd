#include "platform/ui/easing.h"

#include <QEasingCurve>

namespace korvel::platform {

qreal Eased(Ease ease, qreal progress) {
  using enum QEasingCurve::Type;
  static const std::array<QEasingCurve, 22> curves{Linear,     InQuad,  OutQuad,  InOutQuad,  InCubic, OutCubic,
                                                   InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                                                   InOutQuint, InSine,  OutSine,  InOutSine,  InExpo,  OutExpo,
                                                   InOutExpo,  InCirc,  OutCirc,  InOutCirc};
  const auto index = static_cast<size_t>(ease);
  return index < curves.size() ? curves[index].valueForProgress(progress) : 0;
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
