#pragma once

#include <QString>

namespace korvel::platform {

// A folder that this user may search but not read is still reached, through a handle that only leads on.
int OpenFolderAt(int at, const char* name, int flags);

// Why the folder that `handle` is open on is not this user's alone, or an empty text when it is: only its user (or the
// system) may own it, and nobody else may write in it, as careful programs keep their private folders. A folder that
// only the user's own group may also write in is still the user's alone. With `shared`, a folder that the system or
// the user owns and in which everyone may add entries but nobody may remove or rename another's (sticky, as /tmp is)
// passes too: it may hold a folder of the app's own, which must then be this user's own (`WhyNotUsersOwn`).
QString WhyNotUsersAlone(int handle, bool shared = false);

// Whether the folder that `handle` is open on passes `WhyNotUsersAlone` only as a shared one.
bool IsShared(int handle);

// Why the entry that `handle` is open on, or `entry` in the folder `at`, is not this user's own; empty when it is.
QString WhyNotUsersOwn(int at, const char* entry = "");

// The folder at the absolute `path`, reached from "/" through folders that nobody but this user and the system may
// change, so that no other user can turn the path elsewhere once it is taken: each folder on the way passes
// `WhyNotUsersAlone`, shared ones too, and the entry after a shared one is this user's own. A link is followed where
// it stands, its target walked by the same rules; a missing folder is made for the user alone. The caller closes
// `handle`; where it is -1, `why` names the folder on the way that was refused, and why.
struct ReachedFolder {
  int handle = -1;
  bool shared = false;
  QString why;
};
ReachedFolder ReachUsersAlone(const QString& path);

}  // namespace korvel::platform
