#pragma once

#include "framework/base.h"
#include "platform/scene/node.h"

namespace korvel::framework {

struct StatusBarPresenter {
  static void Show();
  static void Hide();
  // In layout units.
  static qreal GetStatusBarHeight();
};

struct KeyboardUtility {
  // In layout units, so a footer is lifted by just this much; 0 while the keyboard is hidden.
  static qreal GetKeyboardHeight();
};

// An item that covers the part of its parent that the phone leaves free: inside the safe area and below the status
// bar. It places itself, so give it no anchors; its parent stands for the whole display.
class SafeAreaUtility : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Reach down to the display's edge.
  TEMPLATE_VALUE(bool, isBottomFit, false)
  // While false it covers all of its parent.
  TEMPLATE_VALUE(bool, isFitting, true)

 public:
  static constexpr qreal IsPadOrTabletRatio = 1.6;

  static bool IsPadOrTablet();
  // Logs the display's size and `safeArea`, both in layout units.
  static void LogSafeArea(const QRectF& safeArea);

  // Takes effect on the next frame.
  void SetBottomFit(bool isFit) { isBottomFit = isFit; }
  void SettingSafeArea();

 protected:
  void OnCreated() override;

 private:
  QRectF lastSafeArea_;
};

}  // namespace korvel::framework
