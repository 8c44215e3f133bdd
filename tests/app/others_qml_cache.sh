#!/usr/bin/env bash
# Starts the real executable under a cache folder that every user shares, as /tmp is. Once the app has made its own
# folder there for the user alone, another user makes it first, open to all, with compiled templates and links to the
# user's own files planted in it, and links planted again while the app starts: the app takes nothing of it, reads and
# follows nothing there, says so in one line and keeps its templates in its own cache place for the user alone. When
# that place is another user's too, the templates are not kept at all. A place on a way that another user may change
# is tried in borrowed_qml_cache.sh.
set -u
korvel=$1
# Only root can make a folder of another user.
[ "$(id -u)" = 0 ] || exec "$(dirname "$0")/../support/beside_another_user.sh" "$0" "$@"
folder=$(mktemp -d)
source "$(dirname "$0")/starting.sh"
export QML_DISK_CACHE_PATH=$folder/shared XDG_CACHE_HOME=$folder/home
source "$(dirname "$0")/../support/other_user.sh"
app=
planter=
trap 'kill $app $planter 2>/dev/null; wait; rm -rf "$folder"' EXIT
mkdir -m 1777 "$QML_DISK_CACHE_PATH"

# Every folder from $1 down to $2 is the user's and 0700, and no template in $2 may be written by others.
for_the_user_alone() {
  local at=$2
  while :; do
    [ "$(stat -c '%u %a' "$at")" = "0 700" ] || fail "The cache folder $at is not the user's alone:" ls -ld "$at"
    [ "$at" = "$1" ] && break
    at=$(dirname "$at")
  done
  [ -z "$(find "$2" -type f \( ! -user 0 -o -perm /022 \))" ] || fail "Others may change a template:" ls -la "$2"
}

run shared.log
builds=("$QML_DISK_CACHE_PATH"/korvel/*/*/)
build=${builds[0]%/}
ls "$build"/*.qmlc >/dev/null 2>&1 || fail "The app kept no templates under the shared folder:" find "$QML_DISK_CACHE_PATH"
for_the_user_alone "$QML_DISK_CACHE_PATH/korvel" "$build"
! grep -q "compiled templates" "$folder/shared.log" || fail "A place of the user's own was refused:" cat "$folder/shared.log"

# The other user's folder, in the place of the app's, with the templates that it compiled and links to files of the
# user's in the place of the others. Dated in the past, so that a read of a planted template shows in its access time.
steps=${build#"$QML_DISK_CACHE_PATH/"}
mv "$QML_DISK_CACHE_PATH/korvel" "$folder/compiled"
mkdir -p "$QML_DISK_CACHE_PATH/$steps" "$folder/outside"
names=("$folder/compiled/${steps#korvel/}"/*.qmlc)
names=("${names[@]##*/}")
half=$((${#names[@]} / 2))
for name in "${names[@]:0:half}"; do
  cp "$folder/compiled/${steps#korvel/}/$name" "$QML_DISK_CACHE_PATH/$steps/$name"
done
plant_links() {
  for name in "${names[@]:half}"; do
    [ -e "$QML_DISK_CACHE_PATH/$steps/$name" ] || ln -sfn "$folder/outside/$name" "$QML_DISK_CACHE_PATH/$steps/$name"
  done
}
for name in "${names[@]:half}" probe; do echo mine >"$folder/outside/$name"; done
plant_links
chown -hR "$other:$other" "$QML_DISK_CACHE_PATH/korvel"
find "$QML_DISK_CACHE_PATH/korvel" -type d -exec chmod 0777 {} +
find "$QML_DISK_CACHE_PATH/korvel" -type f -exec chmod 0666 {} +
find "$QML_DISK_CACHE_PATH/korvel" "$folder/outside" -type f -exec touch -m -d '3 days ago' {} + \
  -exec touch -a -d '2 days ago' {} +
planted() {
  find "$QML_DISK_CACHE_PATH" "$folder/outside" \( -type f -printf '%p %u %m %s %T@ %A@\n' \) -o -printf '%p %u %m %l\n' |
    sort
}
# The control: a read shows in the access time.
probe=$(stat -c %X "$folder/outside/probe")
cat "$folder/outside/probe" >/dev/null
[ "$(stat -c %X "$folder/outside/probe")" != "$probe" ] || fail "A read does not show in the access time here."
touch -a -d '2 days ago' "$folder/outside/probe"
before=$(planted)

# Links planted again while the app starts, for a clean-up that would remove them before the engine writes.
(while :; do plant_links 2>/dev/null; done) &
planter=$!
run planted.log
kill $planter
wait $planter 2>/dev/null
planter=
[ "$before" = "$(planted)" ] || fail "The other user's folder was used:" diff <(echo "$before") <(planted)
own=$XDG_CACHE_HOME/korvel/qmlcache/${steps#korvel/}
lines=$(grep "compiled templates" "$folder/planted.log")
if [ "$(echo "$lines" | wc -l)" -ne 1 ] || [[ $lines != *"kept in $own instead"* ]] ||
  [[ $lines != *"$QML_DISK_CACHE_PATH/korvel belongs to another user"* ]]; then
  fail "The app did not say in one line that it keeps its templates in its own place:" cat "$folder/planted.log"
fi
ls "$own"/*.qmlc >/dev/null 2>&1 || fail "The app kept no templates in its own place:" find "$XDG_CACHE_HOME"
for_the_user_alone "$XDG_CACHE_HOME/korvel/qmlcache" "$own"

# The app's own place is another user's too: nothing is kept, in one line.
rm -rf "$XDG_CACHE_HOME/korvel/qmlcache"
mkdir -m 0777 "$XDG_CACHE_HOME/korvel/qmlcache"
chown "$other:$other" "$XDG_CACHE_HOME/korvel/qmlcache"
before=$(planted)
run off.log
lines=$(grep "compiled templates" "$folder/off.log")
if [ "$(echo "$lines" | wc -l)" -ne 1 ] || [[ $lines != *"not kept"* ]] ||
  [[ $lines != *"$XDG_CACHE_HOME/korvel/qmlcache belongs to another user"* ]]; then
  fail "The app did not say in one line that it keeps no templates:" cat "$folder/off.log"
fi
[ "$before" = "$(planted)" ] && [ -z "$(ls -A "$XDG_CACHE_HOME/korvel/qmlcache")" ] ||
  fail "A folder of another user's was used:" find "$QML_DISK_CACHE_PATH" "$XDG_CACHE_HOME" -ls
