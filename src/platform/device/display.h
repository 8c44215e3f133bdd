#pragma once

#include <QRectF>

namespace korvel::platform {

// The phone's screen. Lengths are in layout units, from the top left.
struct Display {
  enum class Orientation { Portrait, AutoRotation };

  static QSizeF Size();
  // What notches and gesture bars leave free.
  static QRectF SafeArea();

  static void SetStatusBarVisible(bool visible);
  // 0 while it is hidden.
  static qreal StatusBarHeight();

  static bool IsKeyboardVisible() { return KeyboardHeight() > 0; }
  static qreal KeyboardHeight();

  // From 0 to 1.
  static qreal Brightness();
  static void SetBrightness(qreal brightness);

  // The simulated user turns the phone as soon as it may rotate, so the window lies on its side until `Portrait`.
  static void SetOrientation(Orientation orientation);
};

}  // namespace korvel::platform
