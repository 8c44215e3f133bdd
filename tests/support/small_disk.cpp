/*
 * Runs the current test again in a child process and carries the request for a small disk there in
 * one environment variable. The child reads it to mount the disk at start, to know that it is the
 * child, and to find the mounted folder.
 */
#include "support/small_disk.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "drive/harness/small_disk.h"
#include "support/child_run.h"

namespace korvel {
namespace {

constexpr auto kAsked = "KORVEL_TEST_SMALL_DISK";
// The child's status when it cannot mount the disk.
constexpr int kCannotMount = 77;

}  // namespace

void RunOnSmallDisk(int kilobytes) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // For 64 kilobytes this gives "64:" and then the path. The number comes first, and readers take
  // all after the first colon, so a path may hold colons itself.
  environment.insert(kAsked, QString("%1:%2").arg(kilobytes).arg(folder.filePath("disk")));
  const ChildRun child = RunThisTestAgain({}, environment);
  if (child.skipped) GTEST_SKIP() << child.skipped->toStdString();
  if (!child.began) {
    FAIL() << "no small file system can be mounted here, so a full disk cannot be tried: "
           << child.output.trimmed().toStdString();
  }
}

bool OnSmallDisk() { return qEnvironmentVariableIsSet(kAsked); }

QString SmallDisk() { return qEnvironmentVariable(kAsked).section(':', 1); }

void MountSmallDiskIfAsked() {
  const QString asked = qEnvironmentVariable(kAsked);
  if (asked.isEmpty()) return;
  const QString failure = drive::MountSmallDisk(asked.section(':', 1), asked.section(':', 0, 0).toInt());
  if (failure.isEmpty()) return;
  fprintf(stderr, "%s\n", qUtf8Printable(failure));
  std::exit(kCannotMount);
}

}  // namespace korvel
