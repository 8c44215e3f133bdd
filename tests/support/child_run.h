#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel {

// The current test, run again in a child process of this program: whether the child began the test, what it printed,
// its exit status (-1 where it did not end by itself), and why it skipped the test, where it did.
struct ChildRun {
  bool began = false;
  QString output;
  int status = -1;
  std::optional<QString> skipped;
};

// Runs the current test alone in a child process of this program, started through `wrapper` (a program and the
// arguments that come before this program's path) where it is given, with `environment`. Fails the test where the
// child began it and neither passed nor skipped it, with the child's output; the caller skips it where the child did,
// and names the reason where it did not begin.
ChildRun RunThisTestAgain(const QStringList& wrapper, const QProcessEnvironment& environment);

}  // namespace korvel
