/*
 * Turns the finger's place along the track into a value. Presses, drags, assignments and new
 * ranges all end in `Set`, which rounds, clamps and drops values that change nothing.
 */
#include "platform/ui/slider.h"

namespace korvel::platform {

qreal Slider::NormalizedValue() const {
  return max_ > min_ ? std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0) : 0;
}

void Slider::SetRange(qreal min, qreal max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
  // The ends and the normalized value notify through this signal too, so it goes out even when the
  // value stays.
  Q_EMIT valueChanged();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  pressed = interactable.Get();
  PointerArea::OnPointerDown(event);
  Follow(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  pressed = false;
  PointerArea::OnPointerUp(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  Follow(event);
  PointerArea::OnDrag(event);
}

void Slider::componentComplete() {
  PointerArea::componentComplete();
  SetValue(value_);
}

void Slider::Set(qreal value, bool notify) {
  if (std::isnan(value)) return;
  // A template may give the value before the range.
  if (isComponentComplete())
    value = std::clamp(wholeNumbers ? std::nearbyint(value) : value, min_, std::max(min_, max_));
  if (std::exchange(value_, value) == value) return;
  Q_EMIT valueChanged();
  if (notify) OnValueChanged.Raise(value);
}

void Slider::Follow(const PointerEvent& event) {
  const qreal track = width() - 2 * inset;
  if (!interactable || track <= 0) return;
  // With a width of 220 and an inset of 10, x = 60 gives 50 / 200 = 0.25: in a range of 0 to 8
  // that is 2, or 6 when reversed.
  const qreal share = (event.In(this).x() - inset) / track;
  SetValue(std::lerp(min_, max_, reversed ? 1 - share : share));
}

}  // namespace korvel::platform
