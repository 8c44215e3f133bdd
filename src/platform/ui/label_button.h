#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace korvel::platform {

// What every button, tab, chip and list row of the design is to C++. A view that only listens to one declares a
// `DefaultButton`.
class LabelButton : public DefaultButton {
  Q_OBJECT
  QML_ELEMENT
  // Its text; of an icon button, its icon.
  TEMPLATE_FIELD(Label, label)
  // The chosen tab, chip or row; an icon button that is on.
  VIEW_STATE(bool, selected, false)
  // Looks disabled, or read, but still takes taps.
  VIEW_STATE(bool, muted, false)
  // Its fill.
  VIEW_STATE(QColor, color, Qt::transparent)

 public:
  using DefaultButton::DefaultButton;
};

}  // namespace korvel::platform
