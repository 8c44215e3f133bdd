#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace korvel {

// Where a row is judged from: this process, or a child process of its own with a user namespace whose maps this
// process writes, or with the accounts of a mount namespace of its own, or both.
enum class Mapped {
  AsHere,
  // Only the user and their group: the other user's folders show as the overflow id's.
  OnlyTheUser,
  // The user, and the other user and their group to the overflow id, which is then an account there.
  TheOtherToTheOverflow,
  // Only the user and their group, under another id, as `unshare -r` shows them as root's.
  TheUserUnderAnotherId,
  // The user and the other user, each under their own id, as a map that keeps the user's id beside their subordinate
  // ids does.
  TheUserAndTheOther,
  // The user and the other user, each under another id, as a container shows its accounts.
  TheUserAndTheOtherUnderOtherIds,
  // Only the other user, under another id, as `unshare --map-auto` alone maps only the user's subordinate ids: the
  // user's own folders show as the overflow id's.
  OnlyTheOther,
  // Only the other user, to the overflow id, which then stands for the user's own folders too.
  OnlyTheOtherToTheOverflow,
  // The row is judged as the other user, who may search the test's folder, as root of a namespace made inside one that
  // maps them to root, as `unshare -r` inside `unshare -r` shows a user: "/" shows as the overflow id's, and root
  // outside stands for the other user.
  TheOtherAsRootInsideAnother,
  // The user as root of the namespace, as a container's root stands for the user who runs it, in a group outside that
  // is not their own: where this process may map any id, the row is judged as the other user, to whom the row's
  // folders then belong, in the group `users`, which users share; otherwise as the user in the first of their
  // subordinate group ids. The child's group shows as root's.
  TheUserAsRootInAGroupOfOthers,
};
// The accounts that the system lists there: its own, or with more entries, or a container's own, in a mount namespace
// of its own.
enum class Accounts {
  TheSystems,
  // Beside an account whose primary group is the user's group: a passwd file of its own.
  AndAnAccountOfTheGroup,
  // Beside a second entry of the user's group id that lists another member: a group file of its own.
  AndAMemberOfTheGroup,
  // The same, where the entry names the group by the id that the namespace shows, as a container's own accounts do.
  AndAMemberOfTheGroupAsShown,
  // Beside system accounts that the namespace does not map, whose primary group is the user's as the namespace shows
  // it, as Red Hat's family gives root's group to halt and operator and `unshare -r` shows the user's as root's.
  AndSystemAccountsOfTheGroupAsShown,
  // The same, where they are the user's subordinate ids that the namespace maps, as `podman unshare` maps them.
  AndSubordinateAccountsOfTheGroupAsShown,
  // A container's own, the only ones that the system lists there, which name the user and their own group by the ids
  // shown, and not the ids that these stand for outside (the test's own, root's).
  TheContainersOwn,
  // The same, with another account of the container's, the other user as the namespace shows them, in the user's group.
  TheContainersOwnAndAnotherOfTheGroup,
  // A container's own, where the user's primary group there is named other than after them, as a group that several
  // users share is.
  TheContainersOwnInAGroupOfAnotherName,
  // A container's own that name only root and its group, and not the ids that these stand for outside.
  TheContainersOwnOfRootAlone,
  // The system's, where the user's subordinate ids (/etc/subuid) are the other user's id, the user named by name.
  AndTheOtherAsTheUsersSubordinate,
  // The same, the user named by id.
  AndTheOtherAsTheUsersSubordinateById,
  // The same, the user named by name, where another account's subordinate ids hold the other user's id too.
  AndTheOtherAsTheUsersAndAnothersSubordinate,
  // The same, the user named by id, where that id is also the name of another account, which then may map it too.
  AndTheOtherAsTheSubordinateOfTheUsersIdThatNamesAnother,
};
struct Seen {
  Mapped mapped = Mapped::AsHere;
  Accounts accounts = Accounts::TheSystems;
};

// The overflow id of a kind of ids, "uid" or "gid", which a user namespace shows for those that it does not map.
quint32 Overflow(const char* kind);

// What `judge` gives where the folders below `top` are seen as `seen` says: here, or in a child process that has a
// user namespace whose maps this process writes, or a mount namespace in which accounts files of its own stand for the
// system's, or both. The child's own folders keep their owner. For a user who is not root the other user is the first
// of their subordinate ids, and the child has the mount namespace in its user namespace. A child that cannot see them
// so fails the test.
QString JudgedFrom(const Seen& seen, const QTemporaryDir& top, const std::function<QString()>& judge);

// Why a row that needs the user's own group, a group that only they may write through, cannot be judged as `seen`
// says: the user has no group of their own (the primary group of their account, by this process's id and by the one
// outside its user namespace, named after them, that no other account has as its primary group or lists as a member);
// or the row is judged in a user namespace made inside this process's own, whose root outside is not the system's, so
// that the user's group cannot be told there; or, for a user who is not root, no user namespace can be made here, or
// one that shows another account needs subordinate ids that the user has not got, or the tools that map them. Empty
// where it can be judged.
std::string WhyTheUsersGroupCannotBeJudged(const Seen& seen);

}  // namespace korvel
