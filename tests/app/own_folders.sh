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

# A data folder that holds copies that the user made beside the kept files, and what a kill between writing and
# renaming left of the app's own writes: a start removes only the latter.
chmod 0700 "$folder/real"
rm -rf "$folder/real" && mkdir -m 0700 "$folder/real"
mkdir "$folder/real/content"
copies="settings.json.MyCopy settings.json.BackUp settings.json.SaveMe settings.json.backup settings.json.new-ABC
  settings.json.new-ABCDEFG device.json.OldOne other.new-ABCDEF content/catalog.json.MyCopy"
left="settings.json.new-Ab12Cd device.json.new-zz0099 settings.json.damaged.new-ABCDEF
  device.json.damaged.new-Q1w2E3 content/catalog.json.new-Zz99Yy"
echo '{"GuidKey": "mine"}' >"$folder/real/settings.json"
for entry in $copies $left; do echo '{"GuidKey": "mine"}' >"$folder/real/$entry"; done
start third.log
app=$started
kill "$app"
wait "$app" 2>/dev/null
app=
for entry in $copies; do
  grep -q '"mine"' "$folder/real/$entry" 2>/dev/null || {
    echo "A start removed or changed the user's copy $entry:"
    ls -la "$folder/real" "$folder/real/content"
    exit 1
  }
done
for entry in $left; do
  [ ! -e "$folder/real/$entry" ] || {
    echo "A start left $entry, which a kill left of the app's own write:"
    ls -la "$folder/real" "$folder/real/content"
    exit 1
  }
done
grep -q '"mine"' "$folder/real/settings.json" || {
  echo "The settings did not keep the account:"
  cat "$folder/real/settings.json"
  exit 1
}
