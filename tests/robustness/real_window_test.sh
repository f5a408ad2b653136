#!/usr/bin/env bash
# The real program, given as $1, in a window of a virtual display in front of the hall, given as
# $2: a player signs in, sits at the four-seat fish table, fires and closes the window. After the
# question the program ends with 0 at once. $3 is where the screenshot of the question goes.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

open_window "$1" "$2"
sign_in_anew
tap 568 420 2
tap 530 320 2
tap 1019 167 8
xdotool mousemove --window "$window" 568 270 mousedown 1
sleep 5
xdotool mouseup 1
xdotool key --window "$window" Escape
sleep 1
picture "${3:-}"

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
