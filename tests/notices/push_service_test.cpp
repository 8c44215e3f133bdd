/*
 * Checks that the push service does not count as initialised in the frame in which `Ensure` makes
 * it, but does from the next.
 */
#include "notices/push/push_service.h"

#include <gtest/gtest.h>

#include "support/shell_fixture.h"

namespace korvel::notices {
namespace {

using PushServiceTest = ShellTest;

TEST_F(PushServiceTest, CountsAsInitialisedFromTheFrameAfterItWasMade) {
  const PushService& push = PushService::Ensure();
  EXPECT_FALSE(push.IsInitialize());
  StepFrames();
  EXPECT_TRUE(push.IsInitialize());
  StepFrames();
  EXPECT_TRUE(push.IsInitialize());
}

}  // namespace
}  // namespace korvel::notices
