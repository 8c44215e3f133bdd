#pragma once

#include <QColor>
#include <QString>

namespace korvel::platform {

// The colour as a label's markup wants it after the "#": RRGGBBAA, with the alpha last.
inline QString HexRgba(const QColor& color) {
  const QString argb = color.name(QColor::HexArgb).toUpper();
  return argb.sliced(3) + argb.sliced(1, 2);
}

}  // namespace korvel::platform
