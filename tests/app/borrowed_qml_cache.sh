#!/usr/bin/env bash
# Starts the real executable with its cache of compiled templates in a place whose path runs through a folder that
# another user may change: their folder, one that others may write in, or their link in a folder that every user
# shares. Once the app has made its folder there, the other user would put in its place a tree of their own, with
# compiled templates and links to files of the user's. The app makes nothing there, says so in one line naming the
# folder, and keeps its templates in its own place, or none; the user's files are as they were, and nothing of the other
# user's is read.
set -u
korvel=$1
# Only root can make a folder of another user.
[ "$(id -u)" = 0 ] || exec "$(dirname "$0")/../support/beside_another_user.sh" "$0" "$@"
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
source "$(dirname "$0")/../support/other_user.sh"
app=
planter=
trap 'kill $app $planter 2>/dev/null; wait; rm -rf "$folder"' EXIT

# The templates of this build, compiled in a place of the user's own, reached through a link of the user's as an
# ordinary set-up may be: taken without a word. Where they lie below the root, and their names.
mkdir -m 0700 "$folder/disk"
ln -s "$folder/disk" "$folder/good"
export QML_DISK_CACHE_PATH=$folder/good XDG_CACHE_HOME=$folder/home
run good.log
! grep -q "compiled templates" "$folder/good.log" ||
  fail "A place of the user's own was refused:" cat "$folder/good.log"
builds=("$QML_DISK_CACHE_PATH"/korvel/*/*/)
build=${builds[0]%/}
names=("$build"/*.qmlc)
[ -e "${names[0]}" ] || fail "The app kept no templates in a place of the user's own:" find "$QML_DISK_CACHE_PATH"
names=("${names[@]##*/}")
steps=${build#"$QML_DISK_CACHE_PATH/korvel/"}
half=$((${#names[@]} / 2))

# The user's own files, which the other user's links lead to, dated in the past, so that a read shows.
mkdir -p "$folder/outside"
for name in "${names[@]:half}" probe; do echo mine >"$folder/outside/$name"; done
touch -m -d '3 days ago' "$folder/outside"/*
touch -a -d '2 days ago' "$folder/outside"/*
# The control: a read shows in the access time.
probe=$(stat -c %X "$folder/outside/probe")
cat "$folder/outside/probe" >/dev/null
[ "$(stat -c %X "$folder/outside/probe")" != "$probe" ] || fail "A read does not show in the access time here."

# The other user's tree for the place `$1`, whose build folder lies at `$2` below it: half the compiled templates, read
# long ago, and links to the user's files in the place of the others.
stage() {
  local tree=$folder/stage/$1 file
  mkdir -p "$tree/$2"
  for file in "${names[@]:0:half}"; do cp "$build/$file" "$tree/$2/$file"; done
  for file in "${names[@]:half}"; do ln -s "$folder/outside/$file" "$tree/$2/$file"; done
  chown -hR "$other:$other" "$tree"
  find "$tree" -type d -exec chmod 0777 {} +
  find "$tree" -type f -exec chmod 0666 {} + -exec touch -m -d '3 days ago' {} + -exec touch -a -d '2 days ago' {} +
}
# What a read or write of the other user's files or of the user's would change; a folder's times change with a listing.
untouched() {
  find "$folder/stage" "$folder/outside" \( -type f -printf '%p %u %m %s %T@ %A@\n' \) \
    -o \( -type l -printf '%p %l\n' \) | sort
}

# Each case: its name; the folder of another user's, or open to others, that the refusal names; the entry there that
# the app would make or follow, which the other user then replaces by their tree; the build folder below that entry;
# the fallback's word ("instead" or "not kept"); and how the place is chosen.
cases=(
  "xdg|$folder/theirs|$folder/theirs/cache|korvel/qmlcache/$steps|not kept|XDG_CACHE_HOME=$folder/theirs/cache"
  "home|$folder/theirs|$folder/theirs/.cache|korvel/qmlcache/$steps|not kept|HOME=$folder/theirs"
  "tmp|$folder/tmp/qml|$folder/tmp/qml/mine|korvel/$steps|instead|QML_DISK_CACHE_PATH=$folder/tmp/qml/mine"
  "open|$folder/open|$folder/open/cache|korvel/$steps|instead|QML_DISK_CACHE_PATH=$folder/open/cache"
  "link|$folder/tmp/cache|$folder/tmp/cache|korvel/$steps|instead|QML_DISK_CACHE_PATH=$folder/tmp/cache"
)
for each in "${cases[@]}"; do
  IFS='|' read -r name refused entry inner fallback chosen <<<"$each"
  rm -rf "$folder/theirs" "$folder/tmp" "$folder/open" "$folder/mine" "$folder/home" "$folder/stage"
  mkdir -m 0755 "$folder/theirs" "$folder/home"
  chown "$other:$other" "$folder/theirs"
  mkdir -m 1777 "$folder/tmp"
  mkdir -m 0755 "$folder/tmp/qml"
  chown "$other:$other" "$folder/tmp/qml"
  mkdir -m 0777 "$folder/open"
  mkdir -m 0700 "$folder/mine"
  ln -s "$folder/mine" "$folder/tmp/cache"
  chown -h "$other:$other" "$folder/tmp/cache"
  stage "$name" "$inner"
  before=$(untouched)
  around=$(find "$refused" -printf '%p %u %m %l\n' | sort)
  [ "$(stat -c %u "$refused")" = "$other" ] || [ "$(stat -c %a "$refused")" = 777 ] ||
    fail "The $name case has no folder of another user's:" ls -ld "$refused"

  # Once the app's build folder stands there, the other user puts their tree in the place of the entry.
  (
    made=$entry/$inner
    [ "$name" = link ] && made=$folder/mine/$inner
    until [ -d "$made" ]; do :; done
    if [ "$name" = link ]; then
      ln -sfn "$folder/stage/$name" "$entry"
    else
      mv "$entry" "$entry.gone"
      cp -al "$folder/stage/$name" "$entry"
    fi
  ) &
  planter=$!
  (
    unset QML_DISK_CACHE_PATH
    export XDG_CACHE_HOME=$folder/home "${chosen?}"
    [ "$name" = home ] && unset XDG_CACHE_HOME
    run "$name.log"
  ) || exit 1
  kill $planter 2>/dev/null
  wait $planter 2>/dev/null
  planter=

  lines=$(grep "compiled templates" "$folder/$name.log")
  if [ "$(echo "$lines" | wc -l)" -ne 1 ] || [[ $lines != *"$fallback"* ]] || [[ $lines != *"$refused "* ]]; then
    fail "In the $name case, the app did not say in one line that it refuses $refused:" cat "$folder/$name.log"
  fi
  [ "$around" = "$(find "$refused" -printf '%p %u %m %l\n' | sort)" ] ||
    fail "In the $name case, the app made or changed something in $refused:" \
      find "$folder" -path "$folder/stage" -prune -o -ls
  [ "$before" = "$(untouched)" ] ||
    fail "In the $name case, the other user's files or the user's were used:" diff <(echo "$before") <(untouched)
  if [ "$fallback" = instead ]; then
    ls "$folder/home/korvel/qmlcache/$steps"/*.qmlc >/dev/null 2>&1 ||
      fail "In the $name case, the app kept no templates in its own place:" find "$folder/home"
  fi
done
