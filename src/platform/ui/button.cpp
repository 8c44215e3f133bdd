/*
 * Turns pointer events into the pressed state and clicks, asking the virtual `IsInteractable`
 * afresh at each step; default buttons add one shared gate to that check.
 */
#include "platform/ui/button.h"

namespace korvel::platform {
namespace {

struct Gate {
  Owner owner;
  std::function<bool()> isOpen;
};

std::optional<Gate>& CurrentGate() {
  static std::optional<Gate> gate;
  return gate;
}

}  // namespace

bool Button::IsInteractable() const { return interactable && Pointer::HasBeenSeen(this); }

void Button::OnPointerDown(const PointerEvent& event) {
  pressed = IsInteractable();
  PointerArea::OnPointerDown(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
  pressed = false;
  PointerArea::OnPointerUp(event);
}

void Button::OnPointerExit(const PointerEvent& event) {
  pressed = false;
  PointerArea::OnPointerExit(event);
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) { pressed = IsInteractable(); }

void Button::OnPointerClick(const PointerEvent& event) {
  // Asked again here, because the button may have been disabled since the pointer went down.
  if (IsInteractable()) Click();
  PointerArea::OnPointerClick(event);
}

void DefaultButton::SetGate(const Owner& owner, std::function<bool()> isOpen) {
  CurrentGate() = Gate{owner, std::move(isOpen)};
}

bool DefaultButton::IsInteractable() const {
  const auto& gate = CurrentGate();
  // The owner is checked before `isOpen` is called, so the function does not run once its owner is
  // gone; the gate then counts as open.
  return Button::IsInteractable() && (!gate || !gate->owner.Alive() || gate->isOpen());
}

}  // namespace korvel::platform
