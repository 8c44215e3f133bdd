#pragma once

#include "app/application.h"
#include "drive/frames.h"
#include "drive/harness/script.h"
#include "drive/harness/standin.h"
#include "drive/log_watch.h"
#include "platform/ui/finger.h"

namespace korvel::drive {

// One run of the app under the driver, and all that its steps work with.
class Session {
 public:
  Session(const ApplicationOptions& options, const StandIn& server, LogWatch& log);

  // Throws `BadStep` when the step is badly written, and another `Error` when it fails.
  void Run(const Words& words);
  bool IsLaunched() const { return launched_; }
  // Whether the step before this one was a `nowait`.
  bool IsHurried() const { return hurried_; }
  // Lets the server's clock catch up, and throws for what has been logged.
  void Review();
  // A relative `path` lies where the user runs the driver; a script gives `$run/NAME` for the run's own folder.
  void SaveScreenshot(const QString& path);

  // Steps frames until `problem` gives an empty text; throws its last text when patience runs out.
  void WaitFor(const std::function<QString()>& problem);

  const StandIn& server;
  LogWatch& log;

 private:
  Application application_;

 public:
  Frames frames;
  Finger finger;

 private:
  bool launched_ = false;
  bool hurried_ = false;
  int secondsToldToServer_ = 0;
};

struct StepKind {
  enum Manner {
    // Does not launch the app, so it can prepare the launch.
    Prepares,
    // Nor does this, but an app that is running settles afterwards.
    Stirs,
    // Launches the app if need be.
    Looks,
    // Launches it, and it settles afterwards.
    Acts,
  };

  // The step's name in lower case, then its arguments in capitals; optional ones are in brackets, and "..." allows
  // more.
  QString usage;
  Manner manner;
  void (*run)(Session& session, const Words& arguments);
};

// Each file of steps lists its own.
struct Steps {
  Steps(std::initializer_list<StepKind> kinds);
};

// The kind of step that `words` begin with, and its arguments. Throws `BadStep`.
std::pair<const StepKind&, Words> Recognize(const Words& words);
QStringList StepUsages();

// Key events, to whatever has the focus.
void PressKey(int key, Qt::KeyboardModifiers modifiers = {});
void TypeOverFocused(const QString& text);

}  // namespace korvel::drive
