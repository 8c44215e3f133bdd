/*
 * Derives colours for the theme, choosing the text colour on a fill by comparing contrast ratios.
 */
#include "platform/ui/design/theme.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/picture.h"

namespace korvel::platform {

QImage Theme::art(const QString& path) const { return Art(path); }

QColor Theme::alpha(QColor color, qreal opacity) const {
  // Replaces the colour's own alpha instead of multiplying it.
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

namespace {

// Channels are made linear before they are weighted; the weights add up to 1, so black gives 0 and
// white 1.
qreal Luminance(const QColor& color) {
  const auto linear = [](float channel) {
    return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

qreal Theme::Contrast(const QColor& a, const QColor& b) {
  const qreal one = Luminance(a);
  const qreal other = Luminance(b);
  // White on black gives 1.05 / 0.05 = 21, in either argument order.
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor Theme::textOn(QColor fill) const { return Contrast(text, fill) >= Contrast(ink, fill) ? text : ink; }

}  // namespace korvel::platform
