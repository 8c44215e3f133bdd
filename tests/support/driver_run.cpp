/*
 * Runs korvel-drive once as a child process: all steps are written at once, its input is closed,
 * and its output is gathered until it ends. An exit status other than 0 is handed back for the
 * caller to judge, while a failed start, a timeout or a crash throws.
 */
#include "support/driver_run.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <unistd.h>

#include "drive/harness/child_process.h"
#include "platform/base.h"

namespace korvel {
namespace {

constexpr int kPatienceMs = 200'000;

}  // namespace

DriverRun RunDriver(const QStringList& arguments, const QString& steps, const QProcessEnvironment& environment,
                    const QString& folder) {
  QProcess driver;
  driver.setProcessEnvironment(environment);
  driver.setWorkingDirectory(folder);
  // A group of its own, so that a driver that hangs goes with the app and the server that it started.
  driver.setChildProcessModifier([] { ::setpgid(0, 0); });
  driver.start(drive::ProgramFolder() + "/korvel-drive", arguments);
  if (!driver.waitForStarted()) throw Error("the driver cannot be started: " + driver.errorString());
  driver.write(steps.toUtf8() + '\n');
  // Tells the driver that no more steps follow; one that reads to the end of its input would
  // otherwise wait until the timeout.
  driver.closeWriteChannel();
  if (!driver.waitForFinished(kPatienceMs)) {
    ::kill(-static_cast<pid_t>(driver.processId()), SIGKILL);
    driver.waitForFinished();
    throw Error(QString("the driver did not end within %1 s:\n").arg(kPatienceMs / 1000) +
                driver.readAllStandardError());
  }
  DriverRun run{driver.exitCode(), QString::fromUtf8(driver.readAllStandardError()).trimmed(),
                QString::fromUtf8(driver.readAllStandardOutput())};
  // Checked after the output is read, so that the error can carry what the driver wrote before it
  // crashed.
  if (driver.exitStatus() != QProcess::NormalExit) throw Error("the driver crashed:\n" + run.errors);
  for (const QString& line : run.errors.split('\n')) {
    if (!line.startsWith("Screenshot: ")) continue;
    // Takes everything after the first space, so a path with spaces stays whole: "Screenshot:
    // /tmp/a b.png" gives "/tmp/a b.png".
    QFile picture(line.section(' ', 1));
    if (picture.open(QIODevice::ReadOnly)) run.screenshot = picture.readAll();
    picture.remove();
  }
  return run;
}

}  // namespace korvel
