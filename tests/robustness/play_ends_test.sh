#!/usr/bin/env bash
# What ./run starts, scripts/play of the build in $1, ends both the client and the hall however it
# ends: the client ending, Ctrl-C, and SIGTERM or SIGHUP sent to its own process. The hall keeps
# its world in the user's data folder.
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
  timeout 30 xdotool search --sync --name '^Tivra$' >/dev/null
  client=$(ps -o pid= -o comm= --ppid "$runner" | awk '$2 == "tivra" { print $1 }')
  hall=$(ps -o pid= -o comm= --ppid "$runner" | awk '$2 == "tivra-hall" { print $1 }')
  [ -n "$client" ] && [ -n "$hall" ]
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

for ending in TERM HUP ctrl-c client; do
  echo "ending by $ending"
  launch "$1"
  case $ending in
    ctrl-c) kill -INT -- "-$runner" ;;
    client) kill -TERM "$client" ;;
    *) kill "-$ending" "$runner" ;;
  esac
  all_end "$runner" "$client" "$hall"
done

[ -s "$XDG_DATA_HOME/tivra-hall/world.sqlite3" ]
