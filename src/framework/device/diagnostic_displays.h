/*
 * Declares a base display that owns the timing and two displays that supply a label and a reading.
 * Their static Describe functions turn a plain number into text and colour, apart from any clock
 * or device.
 */
#pragma once

#include "framework/base.h"
#include "platform/ui/label.h"

namespace korvel::framework {

// A developer's read-out, renewed twice a second in a traffic-light colour. It hides itself when it starts.
class DiagnosticDisplay : public Node {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  struct Reading {
    QString text;
    QColor color;
  };

  // Shows or hides the label alone.
  void SetActive(bool isActive) { Readout()->setVisible(isActive); }

 protected:
  void OnStarted() override;
  virtual Ref<Label> Readout() const = 0;
  // Gets the frames and seconds since the last reading. The seconds are at least 0.5, so dividing
  // by them is sound.
  virtual Reading Measure(int frames, double seconds) const = 0;

 private:
  void Update();

  int frameCount_ = 0;
  double prevTimeMs_ = 0;
};

class FpsDisplay : public DiagnosticDisplay {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, fpsText)

 public:
  static constexpr double HightValueTarget = 50;
  static constexpr double MiddleValueTarget = 40;

  static Reading Describe(double framesPerSecond);

 private:
  Ref<Label> Readout() const override { return fpsText; }
  Reading Measure(int frames, double seconds) const override { return Describe(frames / seconds); }
};

class MemoryDisplay : public DiagnosticDisplay {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, memoryText)

 public:
  // Upper limits, unlike the frame rate's lower ones: 800 is still green, 900 is yellow and 1001
  // is red.
  static constexpr double HightValueTarget = 800;
  static constexpr double MiddleValueTarget = 1000;

  static Reading Describe(qint64 bytes);

 private:
  Ref<Label> Readout() const override { return memoryText; }
  Reading Measure(int frames, double seconds) const override;
};

}  // namespace korvel::framework
