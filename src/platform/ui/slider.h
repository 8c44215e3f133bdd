#pragma once

#include "platform/ui/pointer.h"

namespace korvel::platform {

// A value within a range, which follows the finger from the press on. `PointerDownEvent` and `PointerUpEvent` tell when
// the user takes hold and lets go.
class Slider : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(qreal minValue READ MinValue WRITE SetMinValue NOTIFY valueChanged)
  Q_PROPERTY(qreal maxValue READ MaxValue WRITE SetMaxValue NOTIFY valueChanged)
  Q_PROPERTY(qreal normalizedValue READ NormalizedValue NOTIFY valueChanged)
  // Rounds values, halves to the even neighbour.
  TEMPLATE_VALUE(bool, wholeNumbers, false)
  // The minimum is at the right.
  TEMPLATE_VALUE(bool, reversed, false)
  // The room at each end that the track leaves for the handle.
  TEMPLATE_VALUE(qreal, inset, 0)
  VIEW_STATE(bool, interactable, true)
  VIEW_STATE(bool, pressed, false)

 public:
  using PointerArea::PointerArea;

  qreal Value() const { return value_; }
  void SetValue(qreal value) { Set(value, true); }
  void SetValueWithoutNotify(qreal value) { Set(value, false); }
  // From 0 at the minimum to 1 at the maximum; 0 in an empty range.
  qreal NormalizedValue() const;

  qreal MinValue() const { return min_; }
  qreal MaxValue() const { return max_; }
  void SetRange(qreal min, qreal max);
  void SetMinValue(qreal min) { SetRange(min, max_); }
  void SetMaxValue(qreal max) { SetRange(min_, max); }

  bool TakesDrags() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  // At every change: by the user, by `SetValue`, or by a new range.
  Event<qreal> OnValueChanged;

 Q_SIGNALS:
  void valueChanged();

 protected:
  void componentComplete() override;

 private:
  void Set(qreal value, bool notify);
  void Follow(const PointerEvent& event);

  qreal value_ = 0;
  qreal min_ = 0;
  qreal max_ = 1;
};

}  // namespace korvel::platform
