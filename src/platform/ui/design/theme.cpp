#include "platform/ui/design/theme.h"

#include "platform/ui/picture.h"

namespace korvel::platform {

QImage Theme::art(const QString& path) const { return Art(path); }

QColor Theme::alpha(QColor color, qreal opacity) const {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

}  // namespace korvel::platform
