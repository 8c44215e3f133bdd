#pragma once

#include <QString>

namespace korvel::platform {

// A folder that this user may search but not read is still reached, through a handle that only leads on.
int OpenFolderAt(int at, const char* name, int flags);

// Why the folder that `handle` is open on is not this user's alone, or an empty text when it is: only its user or the
// system may own it, and nobody else may write in it, by its mode or by its access list, as careful programs keep their
// private folders. Inside a user namespace, an owner that only this user can act as, or that the namespace does not
// map, counts as the system (namespace_ids.h). A folder that only the user's own group may also write in is still the
// user's alone. With `shared`, a folder that the system or the user owns and in which everyone may add entries but
// nobody may remove or rename another's (sticky, as /tmp is) passes too: what another user puts in it is theirs, and so
// refused as a folder on the way.
QString WhyNotUsersAlone(int handle, bool shared = false);

// The folder at the absolute `path`, reached from "/" through folders that nobody but this user and the system may
// change, so that no other user can turn the path elsewhere once it is taken: each folder on the way passes
// `WhyNotUsersAlone`, shared ones too. A link is followed where it stands, its target walked by the same rules. In a
// shared folder a folder or link must be surely this user's or root's, as the namespace shows them: an owner that it
// shows as its overflow id may be any user outside it, who made the entry. A missing folder is made for the user alone.
// The caller closes `handle`; where it is -1, `why` names the folder on the way that was refused, and why.
struct ReachedFolder {
  int handle = -1;
  QString why;
};
ReachedFolder ReachUsersAlone(const QString& path);

}  // namespace korvel::platform
