#include "support/small_disk.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "drive/harness/small_disk.h"

namespace korvel {
namespace {

constexpr auto kAsked = "KORVEL_TEST_SMALL_DISK";
// The child's status when it cannot mount the disk.
constexpr int kCannotMount = 77;
constexpr int kPatienceMs = 300'000;

}  // namespace

void RunOnSmallDisk(int kilobytes) {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QString("%1.%2").arg(test.test_suite_name(), test.name());
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kAsked, QString("%1:%2").arg(kilobytes).arg(folder.filePath("disk")));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + name, "--gtest_color=no"});
  ASSERT_TRUE(child.waitForFinished(kPatienceMs)) << "the test on a small disk did not end";
  const QString output = QString::fromUtf8(child.readAll());
  if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotMount) {
    FAIL() << "no small file system can be mounted here, so a full disk cannot be tried: "
           << output.trimmed().toStdString();
  }
  EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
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
