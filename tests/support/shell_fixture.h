#pragma once

#include <QTemporaryDir>

#include "app/application.h"
#include "platform/ui/finger.h"
#include "support/fake_server.h"

namespace korvel {

// A test with the whole app before its start-up chain: the dialog stack, the gate and the back key work, requests go to
// `server`, and every text reads as its key. It fails on any warning that it does not capture itself.
class ShellTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log_.messages.join('\n'), QString()); }
  // What was logged besides warnings and errors.
  const QStringList& Notes() const { return log_.notes; }

  // Long enough for anything to open or close.
  static void Settle() { StepMs(500); }
  void Tap(const Ref<Item>& item) {
    finger.Tap(item);
    Settle();
  }

 private:
  LogCapture log_;
  QTemporaryDir dataDir_;

 protected:
  FakeServer server;
  Application application{{.dataDir = dataDir_.path(), .overrides = {{"server", server.Url("")}}}};
  Finger finger;
};

}  // namespace korvel
