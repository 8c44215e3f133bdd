#include "support/other_users.h"

#include <gtest/gtest.h>

#include "support/child_run.h"
#include "support/fixtures.h"

namespace korvel {

void RunAsRootBesideAnotherUser() {
  const ChildRun child =
      RunThisTestAgain({SourceFile("tests/support/beside_another_user.sh")}, QProcessEnvironment::systemEnvironment());
  if (child.skipped) GTEST_SKIP() << child.skipped->toStdString();
  if (child.began) return;
  // The status with which the script says that no other user can be made here.
  constexpr int kNoOtherUser = 77;
  if (child.status == kNoOtherUser) GTEST_SKIP() << child.output.trimmed().toStdString();
  FAIL() << "another user's folders cannot be tried: " << child.output.trimmed().toStdString();
}

}  // namespace korvel
