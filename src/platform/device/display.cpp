/*
 * Answers questions about the screen from the simulated phone's state and the scene. Getters read
 * both afresh and keep no copy here; setters change the state and note the call.
 */
#include "platform/device/display.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>

#include "platform/device/device_state.h"
#include "platform/scene/scene.h"

namespace korvel::platform {
namespace {

detail::DeviceState& State() { return detail::DeviceState::Current(); }

}  // namespace

QSizeF Display::Size() { return Scene::Instance().Root()->size(); }

QRectF Display::SafeArea() { return QRectF({}, Size()) - State().safeInsets; }

void Display::SetStatusBarVisible(bool visible) {
  State().Note(visible ? "status-bar shown" : "status-bar hidden");
  State().statusBarVisible = visible;
}

qreal Display::StatusBarHeight() { return State().statusBarVisible ? State().statusBarHeight : 0; }

qreal Display::KeyboardHeight() {
  const QInputMethod* host = QGuiApplication::inputMethod();
  // An isolated phone takes its keyboard height from the state alone, whatever the host shows.
  if (State().options.isolated || !host->isVisible()) return State().keyboardHeight;
  return host->keyboardRectangle().height() / Scene::Instance().Scale();
}

qreal Display::Brightness() { return State().brightness; }

void Display::SetBrightness(qreal brightness) {
  State().brightness = std::clamp(brightness, 0.0, 1.0);
  State().Note(QString("brightness %1").arg(State().brightness));
}

void Display::SetOrientation(Orientation orientation) {
  const bool rotated = orientation == Orientation::AutoRotation;
  State().Note(rotated ? "orientation auto" : "orientation portrait");
  // Stores the new mode while comparing the old one, so that asking for the same mode again leaves
  // the window's size alone.
  if (std::exchange(State().rotated, rotated) == rotated) return;
  QQuickWindow& window = Scene::Instance().Window();
  // A window of 400 by 800 becomes 800 by 400 on rotation; one that already lies the right way is
  // kept.
  if ((window.width() > window.height()) != rotated) window.resize(window.size().transposed());
}

}  // namespace korvel::platform
