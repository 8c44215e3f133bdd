/*
 * Measures frame rate and memory use and writes them to a label in green, yellow or red. The base
 * class counts frames and, once at least 500 ms have passed, asks the derived class for a reading.
 */
#include "framework/device/diagnostic_displays.h"

#include "platform/device/system_services.h"
#include "platform/text/format.h"

namespace korvel::framework {
namespace {

constexpr double kPeriodMs = 500;

QColor TrafficLight(bool good, bool tolerable) {
  if (good) return Qt::green;
  return tolerable ? QColor(255, 235, 4) : QColor(Qt::red);
}

}  // namespace

void DiagnosticDisplay::OnStarted() {
  setVisible(false);
  EachFrame([this] { Update(); });
}

void DiagnosticDisplay::Update() {
  ++frameCount_;
  const double elapsedMs = FrameClock::Instance().NowMs() - prevTimeMs_;
  if (elapsedMs < kPeriodMs) return;
  // Resets the count as it is read, so each reading covers only its own period: 24 frames in 500
  // ms give 48 frames per second.
  const Reading reading = Measure(std::exchange(frameCount_, 0), elapsedMs / 1000);
  Readout()->SetText(reading.text);
  Readout()->SetColor(reading.color);
  prevTimeMs_ += elapsedMs;
}

DiagnosticDisplay::Reading FpsDisplay::Describe(double framesPerSecond) {
  return {ToText(framesPerSecond, "F1"),
          TrafficLight(framesPerSecond >= HightValueTarget, framesPerSecond >= MiddleValueTarget)};
}

DiagnosticDisplay::Reading MemoryDisplay::Describe(qint64 bytes) {
  const qint64 kibibytes = bytes / 1024;
  // Rounds to one decimal: 1,600,000 bytes are 1562 whole kibibytes, about 1.525 mebibytes, shown
  // as 1.5.
  const double mebibytes = RoundToInt(static_cast<double>(kibibytes) / 1024 * 10) / 10.0;
  return {Format("{0}MB", mebibytes), TrafficLight(mebibytes <= HightValueTarget, mebibytes <= MiddleValueTarget)};
}

DiagnosticDisplay::Reading MemoryDisplay::Measure(int /*frames*/, double /*seconds*/) const {
  return Describe(DeviceInfo::MemoryInUse());
}

}  // namespace korvel::framework
