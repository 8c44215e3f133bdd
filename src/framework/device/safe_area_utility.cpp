#include "framework/device/safe_area_utility.h"

#include "platform/device/display.h"
#include "platform/text/format.h"

namespace korvel::framework {

void StatusBarPresenter::Show() { Display::SetStatusBarVisible(true); }

void StatusBarPresenter::Hide() { Display::SetStatusBarVisible(false); }

qreal StatusBarPresenter::GetStatusBarHeight() { return Display::StatusBarHeight(); }

qreal KeyboardUtility::GetKeyboardHeight() { return Display::KeyboardHeight(); }

bool SafeAreaUtility::IsPadOrTablet() {
  // The size in units is a quotient, so an exact 16:10 may come out a hair taller.
  constexpr qreal kRounding = 1e-9;
  return Display::Size().height() / Display::Size().width() <= IsPadOrTabletRatio + kRounding;
}

void SafeAreaUtility::LogSafeArea(const QRectF& safeArea) {
  const QSizeF display = Display::Size();
  qDebug().noquote() << Format("ScreenSize :{0},{1}", display.width(), display.height());
  qDebug().noquote() << Format("safeArea :{0},{1},{2},{3}", safeArea.x(), safeArea.y(), safeArea.width(),
                               safeArea.height());
}

void SafeAreaUtility::OnCreated() {
  SettingSafeArea();
  EachFrame([this] { SettingSafeArea(); });
}

void SafeAreaUtility::SettingSafeArea() {
  QRectF area = Display::SafeArea();
  // Below a notch the status bar lies beside it, outside the safe area.
  if (area.top() <= 0) area.setTop(StatusBarPresenter::GetStatusBarHeight());
  if (std::exchange(lastSafeArea_, area) != area) LogSafeArea(area);
  if (isBottomFit) area.setBottom(Display::Size().height());
  if (!isFitting) area = QRectF(QPointF(), parentItem()->size());
  setPosition(area.topLeft());
  setSize(area.size());
}

}  // namespace korvel::framework
