#include "drive/app_process.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <unistd.h>

#include "api/settings_store.h"
#include "drive/session.h"
#include "drive/settings_damage.h"
#include "drive/sight.h"
#include "platform/async/frame_clock.h"
#include "platform/device/wall_clock.h"
#include "platform/net/json.h"

namespace korvel::drive {
namespace {

// Not 1, which a sanitizer exits with.
constexpr int kFailureWasPrinted = 3;

// The screenshot outlives the run, for whoever reads of the failure, under a name that no other run holds.
void PrintSurroundings(Session& session, const Line& line) {
  const QString log = session.log.LatestLines().join("\n  ");
  fprintf(stderr, "\n%s\nThe log ends:\n  %s\n", qUtf8Printable(DescribeTree()), qUtf8Printable(log));
  QTemporaryFile shot(QDir::temp().filePath(QString("korvel-%1-XXXXXX.png").arg(line.place.section(':', 0, 0))));
  shot.setAutoRemove(false);
  if (!shot.open()) throw Error("cannot make a file for the screenshot in " + QDir::tempPath());
  session.SaveScreenshot(shot.fileName());
  fprintf(stderr, "Screenshot: %s\n", qUtf8Printable(shot.fileName()));
}

bool HasAccount(const Session& session) { return session.IsLaunched() && api::SettingsStore::HasAccountData(); }

// A tolerant run takes a step that does not hold for the end of the script, and then demands only that the app
// recovers and keeps the account it had.
bool StopAndRecover(Session& session, Line& line, const QString& reason, bool hadAccount) {
  printf("%s: %s: stopped: %s\n", qUtf8Printable(line.place), qUtf8Printable(line.text),
         qUtf8Printable(reason.section('\n', 0, 0)));
  line.text = hadAccount ? "recover account" : "recover";
  try {
    session.Run(Words(line.text));
    return true;
  } catch (const BadStep& error) {
    PrintFailure(line, error.what());
  } catch (const std::exception& error) {
    PrintFailure(line, error.what());
    PrintSurroundings(session, line);
  }
  return false;
}

// Each step arrives as its place and its text, and is acknowledged by the state of the app. Gives whether the app
// should end as a user would close it.
bool RunSteps(Session& session, const Channel& driver, Line& line, bool tolerant) {
  while (const auto place = driver.Receive()) {
    line = {*place, driver.Receive().value_or("")};
    const bool hadAccount = tolerant && HasAccount(session);
    try {
      session.Run(Words(line.text));
    } catch (const BadStep& error) {
      PrintFailure(line, error.what());
      return false;
    } catch (const Logged& error) {
      PrintFailure(line, error.what());
      PrintSurroundings(session, line);
      return false;
    } catch (const std::exception& error) {
      if (tolerant) return StopAndRecover(session, line, error.what(), hadAccount);
      PrintFailure(line, error.what());
      PrintSurroundings(session, line);
      return false;
    }
    fflush(stdout);
    driver.Send((session.IsLaunched() ? '+' : '-') + WallClock::Now().ToString());
  }
  return true;
}

[[noreturn]] void Exit(int status) {
  fflush(nullptr);
  _exit(status);
}

// Exits without unloading the web engine, which would only take time.
[[noreturn]] void RunApp(const ApplicationOptions& options, const StandIn& server, const Channel& driver, bool verbose,
                         bool tolerant) {
  LogWatch log(verbose, tolerant);
  // The app's own notes are watched for credentials too.
  QLoggingCategory::setFilterRules("korvel.*.info=true");
  Scene::UseNoDisplay();
  Application::Prepare();
  int argumentCount = 1;
  char name[] = "korvel-drive";
  char* arguments[] = {name, nullptr};
  const QGuiApplication application(argumentCount, arguments);
  FrameClock::Instance().UseSteppedTime();
  JsonMismatched().Subscribe(Owner::Forever(), [&log](const QString& mismatch) { log.Complain(mismatch); });

  Line line{"korvel-drive", "starting the app"};
  try {
    {
      Session session(options, server, log);
      if (!RunSteps(session, driver, line, tolerant)) Exit(kFailureWasPrinted);
      line.text = "closing the app";
    }
    log.CheckComplaints();
    // A fault changes the way, and with it what is logged on the way.
    if (!tolerant) log.CheckExpectations();
    Exit(0);
  } catch (const std::exception& error) {
    PrintFailure(line, error.what());
    Exit(kFailureWasPrinted);
  }
}

}  // namespace

void PrintFailure(const Line& line, const QString& reason) {
  fflush(stdout);
  fprintf(stderr, "%s: %s: %s\n", qUtf8Printable(line.place), qUtf8Printable(line.text), qUtf8Printable(reason));
}

AppProcess::AppProcess(const ApplicationOptions& options, const StandIn& server, const QString& scratchDir,
                       bool verbose, bool tolerant, bool asPlainUser)
    : process_([&]() -> int {
        ends_.first.Close();
        if (asPlainUser) DropFileOverride();
        qputenv("XDG_RUNTIME_DIR", scratchDir.toUtf8());
        qputenv("XDG_DATA_HOME", scratchDir.toUtf8());
        qputenv("QML_DISK_CACHE_PATH", (ProgramFolder() + "/../qml-cache").toUtf8());
        RunApp(options, server, ends_.second, verbose, tolerant);
      }),
      deviceClock_(options.clock) {
  ends_.second.Close();
}

void AppProcess::Run(const Line& line) {
  ends_.first.Send(line.place + '\n' + line.text);
  const auto state = ends_.first.Receive();
  if (!state) {
    const int status = process_.Wait();
    if (status == 0) throw Stopped();
    Fail(line, status);
  }
  launched_ = state->startsWith('+');
  deviceClock_ = state->mid(1);
}

void AppProcess::Finish(const Line& line) {
  ends_.first.Close();
  if (const int status = process_.Wait(); status != 0) Fail(line, status);
}

void AppProcess::Fail(const Line& line, int status) {
  if (status != kFailureWasPrinted) PrintFailure(line, QString("the app ended with status %1").arg(status));
  throw RunFailed();
}

}  // namespace korvel::drive
