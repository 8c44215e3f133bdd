#!/usr/bin/env bash
# Starts the real executable on a data folder that is a link to another place, where files of the user's outside it
# have been linked in the place of the settings, the phone's file and the content store: the app starts, and nothing
# outside is read, changed, made or removed. A data folder that other users may write in is refused in one line.
set -u
korvel=$1
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
app=
trap 'kill $app 2>/dev/null; wait; rm -rf "$folder"' EXIT

digest=$(printf theirs | sha256sum | cut -d' ' -f1)
mkdir -p "$folder/real" "$folder/outside/folder"
ln -s "$folder/real" "$folder/data"
echo '{"GuidKey": "theirs"}' >"$folder/outside/theirs"
echo '{"id": "theirs"}' >"$folder/outside/device"
echo "{\"entries\": [{\"address\": \"a\", \"path\": \"a\", \"size\": 1, \"sha256\": \"$(printf a | sha256sum | cut -d' ' -f1)\"}]}" \
  >"$folder/outside/folder/catalog.json"
printf theirs >"$folder/outside/folder/$digest"
ln -s "$folder/outside/theirs" "$folder/real/settings.json"
ln -s "$folder/outside/device" "$folder/real/device.json"
ln -s "$folder/outside/folder" "$folder/real/content"
before=$(cd "$folder/outside" && find . -printf '%p %s %T@\n' | sort && cat theirs device folder/*)

start first.log
app=$started
kill "$app"
wait "$app" 2>/dev/null
app=

after=$(cd "$folder/outside" && find . -printf '%p %s %T@\n' | sort && cat theirs device folder/*)
[ "$before" = "$after" ] || {
  echo "Files outside the data folder changed:"
  diff <(echo "$before") <(echo "$after")
  exit 1
}
# The links in the place of the kept files were set aside as they were; the content store's was left unfollowed.
if [ -L "$folder/real/device.json" ] || [ -L "$folder/real/settings.json" ] ||
  [ "$(readlink "$folder/real/device.json.damaged")" != "$folder/outside/device" ] ||
  [ "$(readlink "$folder/real/settings.json.damaged")" != "$folder/outside/theirs" ]; then
  echo "The app did not keep its own files in the place of the links:"
  ls -la "$folder/real"
  cat "$folder/first.log"
  exit 1
fi
if grep -q '"theirs"' "$folder"/real/*.json 2>/dev/null ||
  { [ ! -L "$folder/real/content" ] && grep -rq theirs "$folder/real/content/" 2>/dev/null; }; then
  echo "A file of the user's was read into the data folder:"
  grep -r theirs "$folder/real"
  exit 1
fi

chmod 0777 "$folder/real"
timeout 60 "$korvel" --data-dir "$folder/data" --server http://127.0.0.1:1 2>"$folder/second.log"
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ] || [ "$(wc -l <"$folder/second.log")" -ne 1 ] ||
  ! grep -q "may be written by other users" "$folder/second.log"; then
  echo "A data folder that others may write in was not refused in one line (status $status):"
  cat "$folder/second.log"
  exit 1
fi
