#!/usr/bin/env bash
# What ./run starts, scripts/play of the build in $1, ends both the client and the hall however it
# ends: the player quitting, the client killed, Ctrl-C, and SIGTERM or SIGHUP sent to its own
# process; it ends with the client's status, or with the signal's. The hall keeps its world in the
# user's data folder, and closes it well.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"
play=$(cd "$(dirname "$0")/../.." && pwd)/scripts/play
export XDG_DATA_HOME=$work/share

start_display

# Starts scripts/play in a process group of its own and with Ctrl-C heard, as a terminal would,
# which a command started in the background of a script does not. Waits for its window, and leaves
# its process in $runner, the client's in $client and the hall's in $hall.
launch() {
  setsid env --default-signal=INT "$play" "$1" --data-dir "$work/data" >"$work/play.log" 2>&1 &
  runner=$!
  pids+=("$runner")
  window=$(timeout 30 xdotool search --sync --name '^Tivra$' | head -1)
  client=$(ps -o pid= -o comm= --ppid "$runner" | awk '$2 == "tivra" { print $1 }')
  hall=$(ps -o pid= -o comm= --ppid "$runner" | awk '$2 == "tivra-hall" { print $1 }')
  if [ -z "$client" ] || [ -z "$hall" ]; then
    echo "no client or no hall under scripts/play"
    exit 1
  fi
  pids+=("$client" "$hall")
}

# Fails unless the processes have all ended within ten seconds.
all_end() {
  local pid
  for _ in {1..100}; do
    local running=0
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && running=1; done
    [ "$running" = 0 ] && return 0
    sleep 0.1
  done
  for pid in "$@"; do ps -o pid= -o comm= -p "$pid" | sed 's/^/still running: /'; done
  cat "$work/play.log"
  return 1
}

world=$XDG_DATA_HOME/tivra-hall/world.sqlite3
# Each ending, and the status that scripts/play ends with.
for case in quit:0 TERM:143 HUP:129 ctrl-c:130 client:143; do
  ending=${case%:*}
  echo "ending by $ending"
  launch "$1"
  case $ending in
    quit)
      # Escape asks whether to quit, and the question's right-hand button says yes; asked again
      # should a busy machine have shown the login too late for the first.
      sleep 3
      for _ in 1 2 3; do
        xdotool key --window "$window" Escape
        sleep 1
        xdotool mousemove --window "$window" 703 441 click 1
        sleep 2
        kill -0 "$client" 2>/dev/null || break
      done
      ;;
    ctrl-c) kill -INT -- "-$runner" ;;
    client) kill -TERM "$client" ;;
    *) kill "-$ending" "$runner" ;;
  esac
  all_end "$runner" "$client" "$hall"
  status=0
  wait "$runner" || status=$?
  if [ "$status" != "${case#*:}" ]; then
    echo "scripts/play ended with $status, not ${case#*:}"
    cat "$work/play.log"
    exit 1
  fi
  # A hall that ended well has folded its log of writes into the world.
  if [ ! -s "$world" ] || [ -e "$world-wal" ]; then
    echo "the hall did not close its world"
    ls -l "$(dirname "$world")"
    exit 1
  fi
done
