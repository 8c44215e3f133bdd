#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace korvel {

// How a run of the driver ended, which it did by itself.
struct DriverRun {
  int status = 0;
  QString errors;
  QString output;
  // The picture that a failing run saved where it said, which is then removed: nobody looks at a child's.
  QByteArray screenshot;
};

// Runs korvel-drive with `arguments` and `steps` on its input, in `folder` (unset: where the test runs). Throws where
// it does not end by itself within a test's time, or is ended by a signal, so that no check of its outcome can pass
// then.
DriverRun RunDriver(const QStringList& arguments, const QString& steps,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    const QString& folder = {});

}  // namespace korvel
