#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace korvel::platform {

class Toggle;

// Lets at most one of the toggles that name it be on. It may start with none.
class ToggleGroup : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Whether a tap may turn off the one that is on.
  TEMPLATE_VALUE(bool, allowSwitchOff, false)

 public:
  using Node::Node;

  // Unset when none is on.
  Ref<Toggle> ActiveToggle() const;
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

// A switch, check box or radio button.
class Toggle : public Button {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
  Q_PROPERTY(korvel::platform::ToggleGroup* group READ GroupItem WRITE SetGroup)
  TEMPLATE_OPTIONAL(Label, label)

 public:
  using Button::Button;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(const PointerEvent& event) override;

  // At every change, by a tap or by `SetIsOn`. In a group, the toggle that goes off is heard first.
  Event<bool> OnValueChanged;

 Q_SIGNALS:
  void isOnChanged();

 private:
  ToggleGroup* GroupItem() const { return group_.Get(); }
  void Set(bool on, bool notify);
  void TurnOthersOff(bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace korvel::platform
