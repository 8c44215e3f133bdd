#pragma once

#include <sys/types.h>

namespace korvel {

// Another user, and their group, whose folders a test makes beside the user's, as in tests/support/other_user.sh: an id
// that no account has, and not the overflow id, which a user namespace shows for the owners that it does not map. Only
// root can give them a folder.
constexpr uid_t kOtherUser = 65533;
constexpr gid_t kOtherGroup = 65533;

// For a test that makes folders of another user: `if (geteuid() != 0) return RunAsRootBesideAnotherUser();` runs it
// again in a child process as root of a user namespace of its own, in which that user is one of this user's
// subordinate ids (tests/support/beside_another_user.sh). The test fails with the child's output where the child
// fails it, and is skipped with the child's reason where the child skips it; where no such namespace can be made here,
// it is skipped, naming the reason.
void RunAsRootBesideAnotherUser();

}  // namespace korvel
