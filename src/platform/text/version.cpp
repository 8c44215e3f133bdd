/*
 * Reads a dotted version strictly: one part that is not a number of zero or more rejects the whole
 * text.
 */
#include "platform/text/version.h"

#include "platform/text/format.h"

namespace korvel::platform {

std::optional<Version> Version::Parse(const QString& text) {
  Version version;
  for (const QString& part : text.split(u'.')) {
    const auto number = ParseInt(part);
    if (!number || *number < 0) return std::nullopt;
    version.parts.push_back(*number);
  }
  // "1.4" gives two parts and passes; "1.2.3.4.5" gives five and fails.
  if (version.parts.size() < 2 || version.parts.size() > 4) return std::nullopt;
  return version;
}

}  // namespace korvel::platform
