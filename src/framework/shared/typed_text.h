#pragma once

#include "framework/base.h"
#include "platform/text/format.h"
#include "platform/ui/input_field.h"

namespace korvel::framework {

// Whenever editing ends, makes the angle brackets in the field harmless to markup. Ending it again adds nothing.
inline void EscapeOnEndEdit(const Ref<InputField>& field) {
  field->OnEndEdit.Subscribe(field, [field](const QString& text) { field->SetText(EscapeMarkup(text)); });
}

}  // namespace korvel::framework
