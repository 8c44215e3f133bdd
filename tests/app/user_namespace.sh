#!/usr/bin/env bash
# Starts the real executable inside user namespaces as containers and `unshare` make them: one that maps only the user
# who runs it, to root or to themselves, as a rootless container or `unshare -r` does, where the system's folders show as
# owned by the overflow id, which nobody inside can change; one that maps the user's subordinate ids too, as
# `unshare --map-auto` and a container tool's own unshare command do, where the overflow id is one of them; a container
# with accounts of its own, in which the user is not root and their folders are open to their own group (umask 002);
# and `unshare -r` beside system accounts whose group is root's, as Red Hat's family has them, with that umask. Each
# time the app makes its data folder for the user alone, holds it (a second app on it is refused as already running),
# keeps its compiled templates, and a returning user's account stays across a restart. In a container whose accounts
# name only root, where the user is its root in a group that users share, with that umask, it refuses the user's
# folders, as outside. Run by root, it is run as another user (other_user.sh), whose namespace does not map root, and
# who has an account, a group of their own and subordinate ids, as a system's users have them, in a mount namespace of
# each command's own. A set-up that needs what the user who runs it does not have (subordinate ids in /etc/subuid, a
# group of their own, or one that is not) is left out, and said so.
set -u
korvel=$1
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
source "$(dirname "$0")/../support/other_user.sh"
app=
subordinate=
as=()
in_shared=()
# The container's user's files are one of the user's subordinate ids', which only a namespace that maps them removes.
in_container=()
trap 'kill $app 2>/dev/null; wait
[ ${#in_container[@]} = 0 ] || "${in_container[@]}" rm -rf "$folder/me"
rm -rf "$folder"' EXIT

if [ "$(id -u)" = 0 ]; then
  name=korvel-other
  accounts=$folder/accounts
  mkdir -m 0755 "$accounts"
  { cat /etc/passwd; echo "$name:x:$other:$other::/nonexistent:/usr/sbin/nologin"; } >"$accounts/passwd"
  { cat /etc/group; echo "$name:x:$other:"; } >"$accounts/group"
  # Above the ids that the system gives out as subordinate ones (SUB_UID_MAX), so that they are nobody else's.
  echo "$name:700000000:65536" | tee "$accounts/subuid" >"$accounts/subgid"
  chmod 0644 "$accounts"/*
  # shellcheck disable=SC2016
  become='for file in passwd group subuid subgid; do
  mount --bind "$1/$file" "/etc/$file" || exit 1
done
user=$2
group=$3
shift 3
exec setpriv --reuid="$user" --regid="$group" --clear-groups "$@"'
  as=(unshare --mount --propagation private bash -c "$become" bash "$accounts" "$other" "$other")
  # The same user in the group that users share, as one whose primary group it is.
  in_shared=(unshare --mount --propagation private bash -c "$become" bash "$accounts" "$other"
    "$(getent group users | cut -d: -f3 | grep . || echo 100)")
  chown "$other:$other" "$folder"
fi
export HOME=$folder/home XDG_CACHE_HOME=$folder/home/cache
"${as[@]}" mkdir -m 0700 "$HOME"
if ! reason=$("${as[@]}" unshare --user --map-root-user true 2>&1); then
  echo "No user namespace can be made here, so the app cannot be tried in one: $reason" >&2
  exit 77
fi
if reason=$("${as[@]}" unshare --user --map-root-user --map-auto true 2>&1); then
  subordinate=yes
else
  echo "Left out, as no namespace that maps the user's subordinate ids can be made: --map-auto, a container: $reason" >&2
fi
# Whether the user who tries the app has a group of their own: their primary group, named after them, that no other
# account has as its primary group or lists as a member.
own_group() {
  # shellcheck disable=SC2016
  "${as[@]}" bash -c '[ "$(id -gn)" = "$(id -un)" ] && [ "$(getent passwd | cut -d: -f4 | grep -cx "$(id -g)")" = 1 ] &&
    [ -z "$(getent group "$(id -g)" | cut -d: -f4 | tr , "\n" | grep -vx "$(id -un)")" ]'
}

# Tries the app in the set-up $1, which `within` starts it in, on the data folder `$data`, whose owner `owner` runs a
# command as, with its compiled templates below `$cache`. `$2` is how many lines the namespace's map of users has.
try() {
  local setup=$1
  local lines
  lines=$("${within[@]}" cat /proc/self/uid_map | wc -l)
  [ "$lines" = "$2" ] || fail "In $setup, the namespace does not map the ids that it should:" "${within[@]}" cat /proc/self/uid_map
  "${owner[@]}" rm -rf "$data" "$cache"
  start "first $setup.log"
  app=$started
  [ "$("${owner[@]}" stat -c '%a' "$data")" = 700 ] ||
    fail "In $setup, the data folder was not made for the user alone:" "${owner[@]}" ls -ld "$data"
  timeout 60 "${within[@]}" "$korvel" --data-dir "$data" --server http://127.0.0.1:1 2>"$folder/second $setup.log"
  grep -q "already running on the data folder $data" "$folder/second $setup.log" ||
    fail "In $setup, a second app on the data folder was not refused as already running:" cat "$folder/second $setup.log"
  kill "$app"
  wait "$app" 2>/dev/null
  app=
  ! grep -q "compiled templates" "$folder/first $setup.log" ||
    fail "In $setup, the compiled templates were not kept:" cat "$folder/first $setup.log"
  # shellcheck disable=SC2016
  "${owner[@]}" bash -c 'ls "$1"/korvel/qmlcache/*/*/*.qmlc' bash "$cache" >/dev/null 2>&1 ||
    fail "In $setup, the app kept no templates:" "${owner[@]}" find "$cache"

  # A returning user's account, which the next start keeps.
  echo '{"GuidKey": "returning"}' | "${owner[@]}" tee "$data/settings.json" >/dev/null
  run "again $setup.log"
  "${owner[@]}" grep -q '"GuidKey": "returning"' "$data/settings.json" ||
    fail "In $setup, the account was not kept:" "${owner[@]}" cat "$data/settings.json" "$folder/again $setup.log"
}

data=$folder/data
cache=$XDG_CACHE_HOME
owner=("${as[@]}")
for map in --map-root-user --map-current-user; do
  within=("${as[@]}" unshare --user "$map")
  [ "$("${within[@]}" stat -c %u /)" = "$(cat /proc/sys/kernel/overflowuid)" ] ||
    fail "With $map, the namespace maps the owner of /:" "${within[@]}" cat /proc/self/uid_map
  try "$map" 1
  if [ -n "$subordinate" ]; then
    within=("${as[@]}" unshare --user "$map" --map-auto)
    try "$map --map-auto" $([ $map = --map-root-user ] && echo 2 || echo 3)
  fi
done

# A container's own accounts, in which the user is not root but an account of its own, one of the user's subordinate
# ids outside, whose folders its own group may write in. It maps a thousand of them, so that the system's folders on
# which it is tried show as the overflow id, as a container's own would be its root's.
if [ -n "$subordinate" ]; then
  # The first subordinate id of the user in the file $1, where the user is named by name or by number.
  # shellcheck disable=SC2016
  first() { "${as[@]}" bash -c 'awk -F: -v name="$(id -un)" -v number="$(id -u)" "\$1 == name || \$1 == number { print \$2; exit }" "$1"' bash "$1"; }
  ids=(--map-root-user --map-users="$(first /etc/subuid),1,1000" --map-groups="$(first /etc/subgid),1,1000")
  container=$folder/container
  me=$folder/me
  mkdir -m 0755 "$container"
  printf 'root:x:0:0:root:/root:/bin/sh\nme:x:1000:1000:me:%s:/bin/sh\n' "$me" >"$container/passwd"
  printf 'root:x:0:\nme:x:1000:\n' >"$container/group"
  chmod 0644 "$container"/*
  "${as[@]}" chmod 0711 "$folder"
  in_container=("${as[@]}" unshare --user "${ids[@]}")
  owner=("${in_container[@]}")
  # shellcheck disable=SC2016
  "${owner[@]}" bash -c 'mkdir -m 0775 "$1" "$1/run" && chmod 0700 "$1/run" && chown -R 1000:1000 "$1"' bash "$me"
  # shellcheck disable=SC2016
  within=("${owner[@]}" --mount bash -c 'mount --bind "$1/passwd" /etc/passwd && mount --bind "$1/group" /etc/group &&
    umask 002 && me=$2 && shift 2 &&
    exec setpriv --reuid=1000 --regid=1000 --clear-groups env HOME="$me" XDG_CACHE_HOME="$me/cache" \
      XDG_RUNTIME_DIR="$me/run" "$@"' bash "$container" "$me")
  data=$me/data
  cache=$me/cache
  try "a container of its own accounts" 2
  "${as[@]}" chmod 0700 "$folder"
fi

# The system's accounts, where halt, sync, shutdown and operator have root's group, which `unshare -r` shows the
# user's as, and the user's folders are open to their own group.
if own_group; then
  "${as[@]}" cat /etc/passwd >"$folder/passwd"
  printf '%s\n' sync:x:5:0:sync:/sbin:/bin/sync shutdown:x:6:0:shutdown:/sbin:/sbin/shutdown \
    halt:x:7:0:halt:/sbin:/sbin/halt operator:x:11:0:operator:/root:/sbin/nologin >>"$folder/passwd"
  chmod 0644 "$folder/passwd"
  "${as[@]}" chmod 0775 "$folder"
  "${as[@]}" mkdir -m 0775 "$folder/open"
  # shellcheck disable=SC2016
  # What Qt keeps for the session stays in a folder of the user's alone.
  within=("${as[@]}" unshare --user --mount --map-root-user bash -c 'mount --bind "$1" /etc/passwd && shift &&
    umask 002 && XDG_RUNTIME_DIR=$HOME exec "$@"' bash "$folder/passwd")
  data=$folder/open/data
  cache=$XDG_CACHE_HOME
  owner=("${as[@]}")
  try "unshare -r beside system accounts of root's group" 1
  "${as[@]}" chmod 0700 "$folder"
else
  echo "Left out, as the user has no group of their own: unshare -r beside system accounts of root's group" >&2
fi

# A container whose own accounts name only root, in which the user is root, run in a group outside that other users
# share, as `users`, which the container shows as root's: the user's folders are open to it (umask 002), so that
# another user of the group could turn them. The app refuses a data folder below them in one line, making nothing
# there, and keeps no compiled templates below them, as it does outside the container.
if [ "$(id -u)" = 0 ] || { ! own_group && [ "$(id -g)" != "$(id -u)" ]; }; then
  root_alone=$folder/root-alone
  mkdir -m 0755 "$root_alone"
  printf 'root:x:0:0:root:/root:/bin/sh\n' >"$root_alone/passwd"
  printf 'root:x:0:\n' >"$root_alone/group"
  chmod 0644 "$root_alone"/*
  "${in_shared[@]}" mkdir -m 0775 "$folder/crew"
  # shellcheck disable=SC2016
  within=("${in_shared[@]}" unshare --user --mount --map-root-user bash -c 'mount --bind "$1/passwd" /etc/passwd &&
    mount --bind "$1/group" /etc/group && umask 002 && shift && exec "$@"' bash "$root_alone")
  setup="a container of only root's accounts, in a group that users share"
  if [ "$("${within[@]}" id -u)" != 0 ] || [ "$("${within[@]}" stat -c %g "$folder/crew")" != 0 ]; then
    fail "In $setup, the user is not root, or their group not root's:" "${within[@]}" stat "$folder/crew"
  fi
  timeout 60 "${within[@]}" "$korvel" --data-dir "$folder/crew/data" --server http://127.0.0.1:1 2>"$folder/$setup.log"
  status=$?
  if [ $status -eq 0 ] || [ $status -eq 124 ] || [ "$(wc -l <"$folder/$setup.log")" -ne 1 ] ||
    ! grep -q "$folder/crew may be written by other users (mode 0775)" "$folder/$setup.log" ||
    "${in_shared[@]}" test -e "$folder/crew/data"; then
    fail "In $setup, a data folder below the user's folders was not refused in one line (status $status):" \
      cat "$folder/$setup.log"
  fi
  data=$folder/home/data
  cache=$XDG_CACHE_HOME
  XDG_CACHE_HOME=$folder/crew/cache
  run "again $setup.log"
  XDG_CACHE_HOME=$cache
  if ! grep -q "The compiled templates are not kept: $folder/crew may be written by other users" \
    "$folder/again $setup.log" || "${in_shared[@]}" test -e "$folder/crew/cache"; then
    fail "In $setup, compiled templates were kept below the user's folders:" cat "$folder/again $setup.log"
  fi
else
  echo "Left out, as the user's primary group is their own or has their id, and only root can run them in one that" \
    "users share: a container of only root's accounts, in a group that users share" >&2
fi
