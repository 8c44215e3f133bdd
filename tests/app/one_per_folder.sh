#!/usr/bin/env bash
# Starts the real executable twice on one data folder: the second is refused in one line, and the first goes on, even
# when a link to someone else's file was put where a lock file might be. Once the first is killed, its lock is taken
# over.
set -u
korvel=$1
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
first= third=
trap 'kill $first $third 2>/dev/null; wait; rm -rf "$folder"' EXIT

start first.log
first=$started
echo theirs >"$folder/theirs"
rm -f "$folder/data/lock"
ln -s "$folder/theirs" "$folder/data/lock"

timeout 60 "$korvel" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/second.log"
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ] || [ "$(wc -l <"$folder/second.log")" -ne 1 ] ||
  ! grep -q "already running on the data folder $folder/data" "$folder/second.log"; then
  echo "A second app on the folder was not refused in one line (status $status):"
  cat "$folder/second.log"
  exit 1
fi
[ "$(cat "$folder/theirs")" = theirs ] || {
  echo "The lock wrote through a link."
  exit 1
}
kill -0 "$first" || {
  echo "The first app ended when the second was refused."
  exit 1
}

kill -KILL "$first"
wait "$first" 2>/dev/null
first=
start third.log
third=$started
