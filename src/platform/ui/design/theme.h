#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// clang-format off
#define THEME_VALUE(Type, name, value) \
  Q_PROPERTY(Type name MEMBER name CONSTANT) \
  public: static inline const Type name{value};
#define THEME_COLOR(name, argb) THEME_VALUE(QColor, name, QColor::fromRgba(argb))
// clang-format on

namespace korvel::platform {

// The app's colours and measures: `Theme.accent` in a template, `Theme::accent` in C++. Measures are in the units of
// the 750-wide scene.
class Theme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // Surfaces, from the deepest to the highest.
  THEME_COLOR(ink, 0xFF080B10)
  THEME_COLOR(bar, 0xFF232934)
  THEME_COLOR(panel, 0xFF2D3340)
  THEME_COLOR(ground, 0xFF363F4D)
  THEME_COLOR(selected, 0xFF42536E)
  THEME_COLOR(raised, 0xFF4A535F)
  // The body of a quiet control.
  THEME_COLOR(fill, 0xFF4E5B70)
  // Washes, for any surface.
  THEME_COLOR(scrim, 0xB3080B10)
  THEME_COLOR(well, 0x47080B10)
  THEME_COLOR(divider, 0x1AFFFFFF)
  THEME_COLOR(outline, 0x3DFFFFFF)
  THEME_COLOR(pressed, 0x1FFFFFFF)

  // Every text colour reads at 4.5:1 or more on the ground, a panel and the selected surface.
  THEME_COLOR(text, 0xFFFFFFFF)
  THEME_COLOR(textSecondary, 0xFFD6DBE3)
  // Hints, and what is read or inactive.
  THEME_COLOR(textMuted, 0xFFC3C8D0)

  // Deep enough for white text on it.
  THEME_COLOR(accent, 0xFF2A74D9)
  // The accent as small text on a dark surface.
  THEME_COLOR(accentText, 0xFF9ACCFF)
  // Only for what destroys or cannot be undone.
  THEME_COLOR(danger, 0xFFD93A40)
  THEME_COLOR(dangerText, 0xFFFFB4B6)
  THEME_COLOR(success, 0xFF5ADDA8)
  THEME_COLOR(warning, 0xFFFFBA53)
  THEME_COLOR(like, 0xFFEC1B17)
  THEME_COLOR(bonus, 0xFFFFEB04)

  THEME_VALUE(QString, fontFamily, "Noto Sans CJK JP")
  THEME_VALUE(QString, iconFamily, "Material Icons")
  THEME_VALUE(int, fontDisplay, 48)
  THEME_VALUE(int, fontTitle, 34)
  THEME_VALUE(int, fontHeading, 30)
  THEME_VALUE(int, fontBody, 28)
  THEME_VALUE(int, fontCaption, 24)
  THEME_VALUE(int, fontSmall, 20)
  THEME_VALUE(int, iconSize, 44)

  THEME_VALUE(int, gapTiny, 8)
  THEME_VALUE(int, gapSmall, 16)
  THEME_VALUE(int, gap, 24)
  THEME_VALUE(int, gapLarge, 40)
  // From the screen's edge to its content.
  THEME_VALUE(int, margin, 32)

  THEME_VALUE(int, radiusSmall, 10)
  THEME_VALUE(int, radius, 18)
  THEME_VALUE(int, radiusLarge, 32)
  THEME_VALUE(int, hairline, 2)

  THEME_VALUE(int, barHeight, 100)
  THEME_VALUE(int, rowHeight, 104)
  THEME_VALUE(int, controlHeight, 88)
  THEME_VALUE(int, compactHeight, 60)
  THEME_VALUE(int, dialogWidth, 640)

  // Milliseconds.
  THEME_VALUE(int, quick, 120)
  THEME_VALUE(int, normal, 200)
  THEME_VALUE(qreal, disabledOpacity, 0.4)

 public:
  // A picture under content/art, for a field of type QImage.
  Q_INVOKABLE QImage art(const QString& path) const;
  Q_INVOKABLE QColor alpha(QColor color, qreal opacity) const;
  // White or ink, whichever reads better on a fill of this colour.
  Q_INVOKABLE QColor textOn(QColor fill) const;

  // WCAG's contrast ratio of two opaque colours, from 1 to 21.
  static qreal Contrast(const QColor& a, const QColor& b);
};

}  // namespace korvel::platform
