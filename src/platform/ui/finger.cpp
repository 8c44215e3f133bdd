#include "platform/ui/finger.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QQuickWindow>

#include "platform/async/frame_clock.h"
#include "platform/scene/items.h"
#include "platform/scene/scene.h"

namespace korvel::platform {
namespace {

constexpr double kTapMs = 30;
// Longer than a scroll view remembers the finger's speed.
constexpr double kComeToRestMs = 120;
constexpr int kAnglePerNotch = 120;

int FramesIn(double ms) { return std::max(1, qRound(ms / FrameClock::kFrameMs)); }

QPointF InWindow(QPointF position) { return position * Scene::Instance().Scale(); }

QPointF OnScreen(QPointF position) { return Scene::Instance().Window().mapToGlobal(InWindow(position)); }

QRectF InRoot(const Item& item) { return item.mapRectToItem(Scene::Instance().Root().Get(), item.boundingRect()); }

void Send(QInputEvent&& event) {
  event.setTimestamp(qRound64(FrameClock::Instance().NowMs()));
  QCoreApplication::sendEvent(&Scene::Instance().Window(), &event);
}

const QPointingDevice* TouchScreen() {
  static const auto* device =
      new QPointingDevice("finger", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                          QInputDevice::Capability::Position, 10, 0, {}, {}, QCoreApplication::instance());
  return device;
}

void StepOneFrame() {
  QCoreApplication::processEvents();
  FrameClock::Instance().Step();
}

}  // namespace

Finger::Finger(std::function<void()> stepFrame) : stepFrame_(stepFrame ? std::move(stepFrame) : StepOneFrame) {}

QPointF Finger::CenterOf(const Ref<Item>& item) {
  const Ref<Item> root = Scene::Instance().Root();
  LayoutNow(root->parentItem());
  QRectF shown = InRoot(*item) & root->boundingRect();
  for (const Item* above = item->parentItem(); above; above = above->parentItem()) {
    if (above->clip()) shown &= InRoot(*above);
  }
  return (shown.isEmpty() ? InRoot(*item) : shown).center();
}

void Finger::Press(QPointF position) {
  position_ = position;
  buttons_ = Qt::LeftButton;
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
}

void Finger::MoveTo(QPointF position) {
  position_ = position;
  SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Finger::Release() {
  buttons_ = Qt::NoButton;
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
}

void Finger::Wheel(QPointF position, qreal notches) {
  Send(QWheelEvent(InWindow(position), OnScreen(position), {}, {0, qRound(notches * kAnglePerNotch)}, buttons_,
                   Qt::NoModifier, Qt::NoScrollPhase, false));
}

void Finger::Touch(const std::vector<QPointF>& fingers) {
  const std::vector<QPointF> before = std::exchange(fingers_, fingers);
  QList<QEventPoint> points;
  for (size_t id = 0; id < std::max(before.size(), fingers.size()); ++id) {
    const bool isDown = id < fingers.size();
    const QPointF position = isDown ? fingers[id] : before[id];
    const auto downState = id < before.size() ? QEventPoint::Updated : QEventPoint::Pressed;
    points.emplace_back(id, isDown ? downState : QEventPoint::Released, InWindow(position), OnScreen(position));
  }
  if (points.empty()) return;
  const auto laterType = fingers.empty() ? QEvent::TouchEnd : QEvent::TouchUpdate;
  Send(QTouchEvent(before.empty() ? QEvent::TouchBegin : laterType, TouchScreen(), Qt::NoModifier, points));
}

void Finger::Slide(QPointF distance, double ms) {
  const QPointF from = position_;
  const int frames = FramesIn(ms);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(from + distance * frame / frames);
    stepFrame_();
  }
}

void Finger::Rest(double ms) {
  for (int frame = FramesIn(ms); frame > 0; --frame) stepFrame_();
}

void Finger::Tap(QPointF position) { Hold(position, kTapMs); }

void Finger::Hold(QPointF position, double ms) {
  Press(position);
  Rest(ms);
  Release();
}

void Finger::Drag(QPointF from, QPointF distance, double ms) {
  Press(from);
  Slide(distance, ms);
  Rest(kComeToRestMs);
  Release();
}

void Finger::Fling(QPointF from, QPointF distance, double ms) {
  Press(from);
  Slide(distance, ms);
  Release();
}

void Finger::SendMouse(QEvent::Type type, Qt::MouseButton button) {
  const QPointF position = InWindow(position_);
  Send(QMouseEvent(type, position, position, OnScreen(position_), button, buttons_, Qt::NoModifier));
}

}  // namespace korvel::platform
