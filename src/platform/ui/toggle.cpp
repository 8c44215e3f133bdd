/*
 * Keeps a group to one toggle that is on: whichever turns on, by a tap or from code, sends the
 * others through `Set` before it reports its own change.
 */
#include "platform/ui/toggle.h"

namespace korvel::platform {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found == toggles_.end() ? nullptr : *found;
}

bool ToggleGroup::AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }

void ToggleGroup::SetAllTogglesOff() {
  if (const Ref<Toggle> active = ActiveToggle()) active->SetIsOn(false);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  if (group_) std::erase(group_->toggles_, Ref(this));
  group_ = group;
  if (group_) group_->toggles_.emplace_back(this);
  // A toggle that joins while on wins over the one that was on before.
  if (isOn_) TurnOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  const bool mustStayOn = isOn_ && group_ && !group_->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!isOn_);
  Button::OnPointerClick(event);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(isOn_, on) == on) return;
  if (on) TurnOthersOff(notify);
  Q_EMIT isOnChanged();
  if (notify) OnValueChanged.Raise(on);
}

void Toggle::TurnOthersOff(bool notify) {
  if (!group_) return;
  // Walks a copy, since a handler raised by `Set` may move a toggle into or out of the group.
  for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
    if (other && other.Get() != this) other->Set(false, notify);
  }
}

}  // namespace korvel::platform
