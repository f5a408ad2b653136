#!/usr/bin/env bash
# The real program, given as $1, in a window of a virtual display in front of the hall, given as
# $2: a player signs in, sits at the four-seat fish table, fires and closes the window. After the
# question the program ends with 0 at once. $3 is where the screenshot of the question goes.
set -euo pipefail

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

coproc hall { exec "$2" --web-port 0 --seed 3; }
pids+=($!)
read -r line <&"${hall[0]}"
[[ $line =~ listening\ on\ ([0-9.]+:[0-9]+) ]]
address=${BASH_REMATCH[1]}

exec {ready}<> <(:)
Xvfb -displayfd "$ready" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 display <&"$ready"
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

"$1" --config-server "$address" --data-dir "$work/data" >"$work/log" 2>&1 &
client=$!
pids+=($client)
window=$(timeout 20 xdotool search --sync --name '^Tivra$' | head -1)

# Taps at points of the window, which has the design's size.
tap() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-0.3}"
}
type_into() {
  tap "$1" "$2"
  xdotool type "$3"
}

sleep 3
type_into 913 212 player1
type_into 913 284 secret1
tap 891 435 4
type_into 835 355 captain
tap 835 494 4
tap 568 420 2
tap 530 320 2
tap 1019 167 8
xdotool mousemove --window "$window" 568 270 mousedown 1
sleep 5
xdotool mouseup 1
xdotool key --window "$window" Escape
sleep 1
if [ -n "${3:-}" ]; then import -window "$window" "$3"; fi

tap 703 441 0
for _ in $(seq 50); do
  kill -0 "$client" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$client" 2>/dev/null; then
  echo "the program is still running 5 seconds after the question"
  exit 1
fi
wait "$client"
