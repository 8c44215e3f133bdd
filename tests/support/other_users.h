#pragma once

#include <sys/types.h>

namespace korvel {

// Another user, and their group, whose folders a test makes beside the user's. Only root can give them a folder.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// For a test that makes folders of another user: `if (geteuid() != 0) return RunAsRootBesideAnotherUser();` runs it
// again in a child process as root of a user namespace of its own, in which that user is one of this user's
// subordinate ids (tests/support/beside_another_user.sh). The test fails with the child's output where the child
// fails it, or, naming the reason, where no such namespace can be made here.
void RunAsRootBesideAnotherUser();

}  // namespace korvel
