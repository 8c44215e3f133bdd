#pragma once

#include "app/application.h"
#include "drive/harness/script.h"
#include "drive/harness/standin.h"

namespace korvel::drive {

// The run is over, and the reason has been printed.
struct RunFailed {};
// A tolerant app process stopped at a step that did not hold, recovered, and ended well.
struct Stopped {};

// Prints "place: step: reason".
void PrintFailure(const Line& line, const QString& reason);

// The app in a process of its own, so that it can be restarted, and so that its crash leaves nothing behind. Its
// operations throw `RunFailed`.
class AppProcess {
 public:
  // `scratchDir` takes what the libraries write. A tolerant one stops at the first step that does not hold, and then
  // only demands that the app recovers; see `RunSteps`. One `asPlainUser` may not open files as root may, whatever
  // their owner and mode.
  AppProcess(const ApplicationOptions& options, const StandIn& server, const QString& scratchDir, bool verbose,
             bool tolerant, bool asPlainUser = false);

  // Throws `Stopped` when a tolerant process has stopped.
  void Run(const Line& line);
  // Closes the app as a user would.
  void Finish(const Line& line);

  // As of the last step.
  bool IsLaunched() const { return launched_; }
  const QString& DeviceClock() const { return deviceClock_; }

 private:
  [[noreturn]] void Fail(const Line& line, int status);

  std::pair<Channel, Channel> ends_ = Channel::Pair();
  ChildProcess process_;
  bool launched_ = false;
  QString deviceClock_;
};

}  // namespace korvel::drive
