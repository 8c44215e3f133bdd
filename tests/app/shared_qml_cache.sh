#!/usr/bin/env bash
# Starts the real executable twice under one folder of compiled QML that the user chose for every program: the app keeps
# its cache in a folder of its own below it, clears only its own earlier builds, and leaves every other program's files,
# also where links in its own folder lead to them.
set -u
korvel=$1
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
export QML_DISK_CACHE_PATH=$folder/cache
app=
trap 'kill $app 2>/dev/null; wait; rm -rf "$folder"' EXIT

others=(other-app-1.0/main.qmlc photos-2024/index photos-2024/thumbs/a.qmlc stray.qmlc korvel-2.0/main.qmlc)
for file in "${others[@]}"; do
  mkdir -p "$(dirname "$QML_DISK_CACHE_PATH/$file")"
  echo theirs >"$QML_DISK_CACHE_PATH/$file"
done

others_kept() {
  for file in "${others[@]}"; do
    [ "$(cat "$QML_DISK_CACHE_PATH/$file" 2>/dev/null)" = theirs ] || {
      echo "Another program's $file is gone after the $1 start."
      exit 1
    }
  done
}

run first.log
others_kept first
builds=("$QML_DISK_CACHE_PATH"/korvel/*/*/)
if [ ${#builds[@]} -ne 1 ] || ! ls "${builds[0]}"*.qmlc >/dev/null 2>&1; then
  echo "The app kept no cache of its build in a folder of its own:"
  find "$QML_DISK_CACHE_PATH"
  exit 1
fi

earlier=$(dirname "${builds[0]}")/0-0
mkdir -p "$earlier"
echo old >"$earlier/main.qmlc"
# Links in the app's own folder, in the place of an earlier build, a build straight under it and a compiled template.
mkdir -p "$folder/outside/inner"
echo theirs >"$folder/outside/inner/main.qmlc"
ln -s "$folder/outside" "$(dirname "${builds[0]}")/0-1"
ln -s "$folder/outside" "$QML_DISK_CACHE_PATH/korvel/old-1"
ln -s "$folder/outside/inner/main.qmlc" "${builds[0]}Planted.qmlc"
run second.log
others_kept second
if [ -e "$earlier" ] || [ ! -d "${builds[0]}" ]; then
  echo "The app did not clear only its own earlier build:"
  find "$QML_DISK_CACHE_PATH"
  exit 1
fi
if [ "$(cat "$folder/outside/inner/main.qmlc" 2>/dev/null)" != theirs ] || [ -n "$(find "$QML_DISK_CACHE_PATH" -type l)" ]; then
  echo "The app's clean-up followed a link out of its folder, or left one where it writes:"
  find "$folder/outside" "$QML_DISK_CACHE_PATH" -printf '%p %l\n'
  exit 1
fi
