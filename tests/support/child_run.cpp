/*
 * Starts this test program again with a filter that picks the running test, then reads the outcome
 * from the exit status and from the markers that GoogleTest prints. It has to be called from
 * within a test, since the filter is built from the current test's name.
 */
#include "support/child_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace korvel {
namespace {

constexpr int kPatienceMs = 300'000;

}  // namespace

ChildRun RunThisTestAgain(const QStringList& wrapper, const QProcessEnvironment& environment) {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  QStringList command = wrapper;
  command << QCoreApplication::applicationFilePath()
          << QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name()) << "--gtest_color=no";
  QProcess child;
  child.setProcessEnvironment(environment);
  // One stream keeps the child's errors in their place between the markers that are searched for
  // below.
  child.setProcessChannelMode(QProcess::MergedChannels);
  // A group of its own, so that a child that hangs goes with whatever it started.
  child.setChildProcessModifier([] { ::setpgid(0, 0); });
  // The list is passed by reference, so it arrives without the program's name that takeFirst
  // removes.
  child.start(command.takeFirst(), command);
  const bool ended = child.waitForFinished(kPatienceMs);
  if (!ended) {
    ::kill(-static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
  }
  ChildRun run{.output = QString::fromUtf8(child.readAll()),
               .status = ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1};
  run.began = run.output.contains("[ RUN      ]");
  EXPECT_TRUE(ended) << "the test in a child process did not end";
  if (!run.began) return run;
  // What the child said between the start of the test and its skip.
  const qsizetype began = run.output.indexOf('\n', run.output.indexOf("[ RUN      ]")) + 1;
  const qsizetype skipped = run.output.indexOf("[  SKIPPED ]", began);
  if (run.status == 0 && run.output.contains("[  SKIPPED ] 1 test"))
    run.skipped = run.output.mid(began, skipped - began).trimmed();
  // GoogleTest does not count a skipped test as passed, so a skip has to be accepted separately.
  EXPECT_TRUE(run.status == 0 && (run.skipped || run.output.contains("[  PASSED  ] 1 test")))
      << run.output.toStdString();
  return run;
}

}  // namespace korvel
