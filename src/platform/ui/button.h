#pragma once

#include "platform/ui/pointer.h"

namespace korvel::platform {

// A tap area without a look of its own; a skin binds to `pressed` and `interactable`. One that is not interactable
// still keeps taps from what lies beneath it, and still raises its pointer events.
class Button : public PointerArea {
  Q_OBJECT
  QML_ELEMENT
  // What the screen wants: `button->interactable = false`.
  VIEW_STATE(bool, interactable, true)
  VIEW_STATE(bool, pressed, false)

 public:
  using PointerArea::PointerArea;

  // Whether a tap would click now: also not in the first moment of the surface that holds the button.
  virtual bool IsInteractable() const;
  // Raises `OnClick`, even on a hidden or disabled button.
  void Click() const { OnClick.Raise(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Event<> OnClick;
};

// A button that also rests while the app is busy. The gate is asked at the tap, and does not change the button's look.
class DefaultButton : public Button {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Button::Button;

  // Sets the gate of all default buttons, for as long as `owner` lives. Without one they are open.
  static void SetGate(const Owner& owner, std::function<bool()> isOpen);

  bool IsInteractable() const override;
};

}  // namespace korvel::platform
