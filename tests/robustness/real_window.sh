# The real program in a window of a virtual display in front of the practice hall, for the tests
# of the real window to source. `start_display` starts the display alone, and
# `open_window PROGRAM HALL [CLIENT ARGUMENTS...]` starts all three,
# with @HALL@ in the arguments standing for the hall's address; it leaves that address in $address,
# the window in $window and the client's process in $client, and a folder of its own in $work.
# Whatever it started goes when the test ends.

for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: scripts/packages.txt lists it, and ./test installs it"
    exit 1
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# A virtual display of its own, in $DISPLAY.
start_display() {
  exec {ready}<> <(:)
  Xvfb -displayfd "$ready" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 20 display <&"$ready"
  export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
}

# `open_display HALL` starts the hall and the virtual display alone, leaving the hall's address in
# $address.
open_display() {
  coproc hall { exec "$1" --web-port 0 --seed 3 --state "$work/world"; }
  pids+=($!)
  read -r line <&"${hall[0]}"
  [[ $line =~ listening\ on\ ([0-9.]+:[0-9]+) ]]
  address=${BASH_REMATCH[1]}
  start_display
}

open_window() {
  local program=$1 hall=$2
  shift 2
  open_display "$hall"
  "$program" --config-server "$address" --data-dir "$work/data" "${@//@HALL@/$address}" \
    >"$work/log" 2>&1 &
  client=$!
  pids+=($client)
  window=$(timeout 20 xdotool search --sync --name '^Tivra$' | head -1)
  sleep 3
}

# Taps at points of the window, which has the design's size.
tap() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-0.3}"
}
type_into() {
  tap "$1" "$2"
  xdotool type "$3"
}

# A new player signs in and names a character.
sign_in_anew() {
  type_into 913 212 player1
  type_into 913 284 secret1
  tap 891 435 4
  type_into 835 355 captain
  tap 835 494 4
}

# Saves a picture of the window, when a file is named.
picture() {
  if [ -n "${1:-}" ]; then import -window "$window" "$1"; fi
}
