#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/async/frame_clock.h"
#include "platform/scene/scene.h"
#include "platform/web/web_engine.h"
#include "support/small_disk.h"

int main(int argc, char** argv) {
  korvel::MountSmallDiskIfAsked();
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // What Qt and the web engine keep for the session goes with the test, rather than into a folder of the user's.
  const QTemporaryDir session;
  if (session.isValid()) qputenv("XDG_RUNTIME_DIR", session.path().toUtf8());
  korvel::Scene::UseNoDisplay();
  korvel::PrepareWebEngine();
  const QGuiApplication application(argc, argv);
  korvel::FrameClock::Instance().UseSteppedTime();
  // As under the driver, so that tests read what the app logs.
  QLoggingCategory::setFilterRules("korvel.*.info=true");
  return RUN_ALL_TESTS();
}
