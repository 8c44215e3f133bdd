#!/usr/bin/env bash
# Runs a command as root, for a test that gives folders to another user (other_user.sh), which only root can do. Run as
# root, it runs the command as it stands. Otherwise the command runs as root of a user namespace of its own, which maps
# this user to root and one of this user's subordinate ids (/etc/subuid and /etc/subgid, mapped by newuidmap) to that
# other user; the system's folders show there as the overflow id's, which nobody inside can change. The subordinate ids
# are hidden from the command, so that the one that stands for the other user is another user's there, and not one that
# only this user can act as. Where no such namespace can be made, it says why and ends with 77, for which the test is
# reported skipped.
set -eu
source "$(dirname "$0")/other_user.sh"

if [ "${1-}" = --inside ]; then
  echo yes >"$2"
  for ids in /etc/subuid /etc/subgid; do
    [ ! -e "$ids" ] || mount --bind "$3" "$ids"
  done
  shift 3
  exec "$@"
fi

[ "$(id -u)" != 0 ] || exec "$@"

skip() {
  echo "$1; another user's folders cannot be tried here." >&2
  exit 77
}
# The first subordinate id of this user in the file $1, where the user is named by name or by number.
first() { awk -F: -v name="$(id -un)" -v number="$(id -u)" '$1 == name || $1 == number { print $2; exit }' "$1"; }
users=$(first /etc/subuid 2>/dev/null || true)
groups=$(first /etc/subgid 2>/dev/null || true)
[ -n "$users" ] && [ -n "$groups" ] || skip "This user has no subordinate ids in /etc/subuid and /etc/subgid"
command -v newuidmap >/dev/null && command -v newgidmap >/dev/null ||
  skip "newuidmap and newgidmap, which map subordinate ids, are not installed (Debian's uidmap)"
entered=$(mktemp)
none=$(mktemp)
trap 'rm -f "$entered" "$none"' EXIT
status=0
unshare --user --mount --map-root-user --map-users="$users,$other,1" --map-groups="$groups,$other,1" \
  "$0" --inside "$entered" "$none" "$@" || status=$?
[ -s "$entered" ] || skip "No user namespace with another user in it can be made here"
exit $status
