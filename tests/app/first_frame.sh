#!/usr/bin/env bash
# Starts the real executable without a display or a server, and waits for its first frame.
set -u
korvel=$1
folder=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES=korvel.start.info=true
export XDG_RUNTIME_DIR=$folder

if "$korvel" --data-dir "$folder" --size wide 2>"$folder/log" || ! grep -q -- --size "$folder/log"; then
  echo "A bad option did not stop the start with its name."
  exit 1
fi

"$korvel" --data-dir "$folder" --server http://127.0.0.1:1 2>"$folder/log" &
app=$!
trap 'kill "$app" 2>/dev/null; wait; cat "$folder/log"; rm -rf "$folder"' EXIT

for _ in $(seq 600); do
  kill -0 "$app" || exit 1
  if grep -q "first frame shown" "$folder/log"; then
    ! grep -q "qrc:" "$folder/log"
    exit
  fi
  sleep 0.1
done
exit 1
