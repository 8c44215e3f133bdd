#pragma once

#include <QMutex>
#include <QStringList>
#include <atomic>

#include "platform/base.h"

namespace korvel::drive {

// What `LogWatch` throws: the app complained, as opposed to a step that did not hold.
class Logged : public Error {
 public:
  using Error::Error;
};

// Collects the process's log. Warnings and errors are complaints, unless they were announced. One exists at a time.
class LogWatch {
 public:
  // A tolerant one takes the app's own warnings and errors for its reports of the faults that it was dealt, and
  // complains only of QML's, of unhandled errors and of what `Complain` is told.
  explicit LogWatch(bool verbose, bool tolerant = false);

  // Becomes tolerant, as a monkey that deals server faults needs.
  void Tolerate() { tolerant_ = true; }
  ~LogWatch();

  void Complain(const QString& message);
  // From now on complaints that contain `text` are in order, and one must come.
  void Expect(const QString& text);
  // Complains of every line since the last call that holds one of these, or of those given before.
  void WatchForSecrets(const QStringList& secrets);

  // The first of `texts` that no line holds, each in a line after the one that held the text before it, since the
  // start or the last `Forget`; empty when all were logged in that order.
  QString Unlogged(const QStringList& texts);
  void Forget();

  // Each throws a `Logged` that says what is wrong.
  void CheckComplaints();
  void CheckExpectations();
  QStringList LatestLines();

 private:
  void Record(const QString& message, bool isComplaint);

  bool verbose_;
  std::atomic<bool> tolerant_;
  QMutex mutex_;
  QStringList latest_;
  QStringList recalled_;
  QStringList complaints_;
  QStringList expected_;
  QStringList unmet_;
  QStringList secrets_;
  QStringList unwatched_;
};

}  // namespace korvel::drive
