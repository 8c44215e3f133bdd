# Sourced by the tests that start the real executable `$korvel` on the data folder `$data` (by default `$folder/data`),
# without a display or a server.
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES=korvel.start.info=true
export XDG_RUNTIME_DIR=$folder

# The command that the app is started through, if any, which must become the app's process.
within=()

# Starts the app in the background, logging to $1, and waits for its first frame; its process id is then `$started`.
start() {
  "${within[@]}" "$korvel" --data-dir "${data:-$folder/data}" --server http://127.0.0.1:1 2>"$folder/$1" &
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

# Starts the app, logging to $1, and stops it once it has shown its first frame; `$app` holds its id meanwhile, for the
# caller's trap.
run() {
  start "$1"
  app=$started
  kill "$app"
  wait "$app" 2>/dev/null
  app=
}

# Says $1, runs the rest as a command that shows what is wrong, and ends the test as failed.
fail() {
  echo "$1"
  shift
  "$@"
  exit 1
}
