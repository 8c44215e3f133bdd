#!/usr/bin/env bash
# Starts the real executable inside a user namespace that maps only the user who runs it, as a rootless container or
# `unshare -r` does, mapped to root and to itself: the system's folders show there as owned by the overflow id, which
# nobody inside can change. Each time the app makes its data folder for the user alone, holds it (a second app on it is
# refused as already running), keeps its compiled templates, and a returning user's account stays across a restart.
# Run by root, it is run as another user (other_user.sh), whose namespace does not map root.
set -u
korvel=$1
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
source "$(dirname "$0")/../support/other_user.sh"
app=
trap 'kill $app 2>/dev/null; wait; rm -rf "$folder"' EXIT

as=()
if [ "$(id -u)" = 0 ]; then
  as=(setpriv --reuid="$other" --regid="$other" --clear-groups)
  chown "$other:$other" "$folder"
fi
export HOME=$folder/home XDG_CACHE_HOME=$folder/home/cache
"${as[@]}" mkdir -m 0700 "$HOME"
if ! reason=$("${as[@]}" unshare --user --map-root-user true 2>&1); then
  echo "No user namespace can be made here, so the app cannot be tried in one: $reason" >&2
  exit 77
fi

for map in --map-root-user --map-current-user; do
  within=("${as[@]}" unshare --user "$map")
  rm -rf "$folder/data" "$XDG_CACHE_HOME"
  [ "$("${within[@]}" stat -c %u /)" = "$(cat /proc/sys/kernel/overflowuid)" ] ||
    fail "With $map, the namespace maps the owner of /:" "${within[@]}" cat /proc/self/uid_map
  start "first$map.log"
  app=$started
  [ "$("${as[@]}" stat -c '%a' "$folder/data")" = 700 ] ||
    fail "With $map, the data folder was not made for the user alone:" ls -ld "$folder/data"
  timeout 60 "${within[@]}" "$korvel" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/second$map.log"
  grep -q "already running on the data folder $folder/data" "$folder/second$map.log" ||
    fail "With $map, a second app on the data folder was not refused as already running:" cat "$folder/second$map.log"
  kill "$app"
  wait "$app" 2>/dev/null
  app=
  ! grep -q "compiled templates" "$folder/first$map.log" ||
    fail "With $map, the compiled templates were not kept:" cat "$folder/first$map.log"
  ls "$XDG_CACHE_HOME"/korvel/qmlcache/*/*/*.qmlc >/dev/null 2>&1 ||
    fail "With $map, the app kept no templates:" find "$XDG_CACHE_HOME"

  # A returning user's account, which the next start keeps.
  echo '{"GuidKey": "returning"}' | "${as[@]}" tee "$folder/data/settings.json" >/dev/null
  run "again$map.log"
  grep -q '"GuidKey": "returning"' "$folder/data/settings.json" ||
    fail "With $map, the account was not kept:" cat "$folder/data/settings.json" "$folder/again$map.log"
done
