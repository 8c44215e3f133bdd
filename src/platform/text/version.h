#pragma once

#include <QString>
#include <compare>
#include <optional>
#include <vector>

#include "platform/base.h"

namespace korvel::platform {

// Two to four numbers joined by dots. A missing part is lower than any other, so 1.4 < 1.4.0.
struct Version {
  // Nothing for any other text, such as "1", "1.4b" or "1.-4".
  static std::optional<Version> Parse(const QString& text);

  auto operator<=>(const Version&) const = default;

  std::vector<int> parts;
};

}  // namespace korvel::platform
