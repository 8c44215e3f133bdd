#!/usr/bin/env bash
# Starts the real executable twice on one data folder: the second is refused in one line, and the first goes on. Once
# the first is killed, the lock that it leaves behind is taken over.
set -u
korvel=$1
folder=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES=korvel.start.info=true
export XDG_RUNTIME_DIR=$folder
first= third=
trap 'kill $first $third 2>/dev/null; wait; rm -rf "$folder"' EXIT

# Starts the app in the background, logging to $1, and waits for its first frame.
start() {
  "$korvel" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/$1" &
  started=$!
  for _ in $(seq 600); do
    grep -q "first frame shown" "$folder/$1" && return
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
  done
  echo "The app did not show its first frame:"
  cat "$folder/$1"
  exit 1
}

start first.log
first=$started

timeout 60 "$korvel" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/second.log"
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ] || [ "$(wc -l <"$folder/second.log")" -ne 1 ] ||
  ! grep -q "already running on the data folder $folder/data" "$folder/second.log"; then
  echo "A second app on the folder was not refused in one line (status $status):"
  cat "$folder/second.log"
  exit 1
fi
kill -0 "$first" || {
  echo "The first app ended when the second was refused."
  exit 1
}

kill -KILL "$first"
wait "$first" 2>/dev/null
first=
start third.log
third=$started
