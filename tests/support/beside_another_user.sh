#!/usr/bin/env bash
# Runs a command as root, for a test that gives folders to another user (65534), which only root can do. Run as root, it
# runs the command as it stands. Otherwise the command runs as root of a user namespace of its own, in which one of
# this user's subordinate ids (/etc/subuid and /etc/subgid, mapped by newuidmap) is that other user, with a "/" and a
# /tmp of its own: a tmpfs into which each folder of the system's "/" is bound as it stands, since the system's folders
# show in the namespace as nobody's and a check of a path from "/" would refuse them. The working folder is kept; it
# and the paths that the command is given must lie outside the system's /tmp, which the namespace cannot reach.
# Where no such namespace can be made, it fails, naming the reason: the other user's folders are never passed over.
set -eu
other=65534

if [ "${1-}" = --inside ]; then
  root=$2 entered=$3 folder=$4
  shift 4
  mount -t tmpfs -o mode=0755 korvel-root "$root"
  for entry in /*; do
    name=${entry#/}
    if [ -L "$entry" ]; then
      ln -s "$(readlink "$entry")" "$root/$name"
    elif [ "$name" = tmp ]; then
      mkdir -m 1777 "$root/tmp"
    elif [ -d "$entry" ]; then
      mkdir "$root/$name"
      mount --rbind "$entry" "$root/$name"
    fi
  done
  echo yes >"$entered"
  # shellcheck disable=SC2016
  exec chroot "$root" sh -c 'cd "$0" && exec env TMPDIR=/tmp "$@"' "$folder" "$@"
fi

[ "$(id -u)" != 0 ] || exec "$@"

# The first subordinate id of this user in the file $1, where the user is named by name or by number.
first() { awk -F: -v name="$(id -un)" -v number="$(id -u)" '$1 == name || $1 == number { print $2; exit }' "$1"; }
users=$(first /etc/subuid 2>/dev/null || true)
groups=$(first /etc/subgid 2>/dev/null || true)
if [ -z "$users" ] || [ -z "$groups" ]; then
  echo "This user has no subordinate ids in /etc/subuid and /etc/subgid, so no other user's folders can be made here." >&2
  exit 1
fi
for path in "$PWD" "$@"; do
  case $(realpath -m -- "$path")/ in
  /tmp/*)
    echo "$path lies in /tmp, which a namespace with a /tmp of its own cannot reach; run it from elsewhere." >&2
    exit 1
    ;;
  esac
done
root=$(mktemp -d)
entered=$(mktemp)
trap 'rmdir "$root"; rm -f "$entered"' EXIT
status=0
unshare --user --mount --map-root-user --map-users="$users,$other,1" --map-groups="$groups,$other,1" \
  "$0" --inside "$root" "$entered" "$PWD" "$@" || status=$?
if [ ! -s "$entered" ]; then
  echo "No user namespace with another user in it can be made here, so another user's folders cannot be tried." >&2
  exit 1
fi
exit $status
