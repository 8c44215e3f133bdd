#pragma once

#include <QMutex>
#include <QStringList>

namespace korvel::drive {

// Collects the process's log. Warnings and errors are complaints, unless they were announced. One exists at a time.
class LogWatch {
 public:
  explicit LogWatch(bool verbose);
  ~LogWatch();

  void Complain(const QString& message);
  // From now on complaints that contain `text` are in order, and one must come.
  void Expect(const QString& text);

  // Each throws an `Error` that says what is wrong.
  void CheckComplaints();
  void CheckExpectations();
  QStringList LatestLines();

 private:
  void Record(const QString& message, bool isComplaint);

  bool verbose_;
  QMutex mutex_;
  QStringList latest_;
  QStringList complaints_;
  QStringList expected_;
  QStringList unmet_;
};

}  // namespace korvel::drive
