#pragma once

#include <QObject>
#include <functional>

#include "platform/async/task.h"

namespace korvel::drive {

// Steps the frame clock of the current scene. Real work finishes before each frame; the window is laid out, but drawn
// only for a web page or a screenshot.
class Frames : public QObject {
 public:
  // How long a step waits, on the frame clock, for things to settle or to come true.
  static constexpr double kPatienceMs = 10'000;

  Frames();

  void Step();
  // A long time passes in strides instead of frames.
  void Advance(double ms);
  void Settle(double boundMs = kPatienceMs);
  // False when `condition` still does not hold once patience has run out.
  bool Until(const std::function<bool()>& condition);
  // Lets real time pass, for a web page's own timers.
  void Idle(int realMs);

  template <class T>
  T Await(const Task<T>& task) {
    Until([&] { return task.Done(); });
    return task.Result();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(double ms);
  void FinishWork();
  void RunEventLoop(int realMs, const std::function<bool()>& isOver);

  bool showsWebPage_ = false;
  bool mayDraw_ = false;
};

}  // namespace korvel::drive
