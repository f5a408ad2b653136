#!/usr/bin/env bash
# bench/window/screens.sh [BUILD FOLDER] [SECONDS]: the real program in a window of a virtual display
# in front of the practice hall, with software GL, as a player uses it. It reports how long the
# first frame and the full login screen took from the start of the process, and then, at each
# screen, the frames that the window showed and the program's own CPU time (all its threads, from
# /proc, so that the load of the machine does not count) per second, over SECONDS (10) there. The
# hall runs in a process of its own, and its CPU is not counted. Needs the targets tivra,
# tivra-hall and tivra-frame-counter. STARTS=5 measures the start-up five times, each in a new
# program, and SCREENS=0 leaves out the screens.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
stay=${2:-10}
source "$(dirname "$0")/../../tests/robustness/real_window.sh"
counter=$build/tivra-frame-counter.so
[ -f "$counter" ] || { echo "$counter is missing: build the target tivra-frame-counter"; exit 1; }
export TIVRA_FRAME_COUNT=$work/frames
ticks=$(getconf CLK_TCK)

figure() { od -A n -t d8 -j "$((8 * $1))" -N 8 "$TIVRA_FRAME_COUNT" 2>/dev/null | tr -d ' '; }
cpu() { awk '{ print $14 + $15 }' "/proc/$client/stat"; }
now() { date +%s.%N; }
# The mean colour of a strip of the window, as "r,g,b".
strip() { import -window "$window" -crop "$1" -resize 1x1\! -depth 8 txt:- 2>/dev/null |
  grep -o 'srgb([0-9,]*)' | tr -d 'srgb()' || true; }

# Frames a second and the share of one core, over the stay at the screen now shown.
measure() {
  local frames0 cpu0 start
  frames0=$(figure 0) cpu0=$(cpu) start=$(now)
  sleep "$stay"
  awk -v name="$1" -v f0="$frames0" -v f1="$(figure 0)" -v c0="$cpu0" -v c1="$(cpu)" \
    -v t0="$start" -v t1="$(now)" -v ticks="$ticks" 'BEGIN {
      seconds = t1 - t0
      printf "| %s | %.1f | %.1f %% |\n", name, (f1 - f0) / seconds, 100 * (c1 - c0) / ticks / seconds
    }'
}

open_display "$build/tivra-hall"

# Starts the program afresh, timed from its start, with a data folder of its own.
launch() {
  rm -f "$TIVRA_FRAME_COUNT"
  LD_PRELOAD=$counter "$build/tivra" --config-server "$address" --data-dir "$work/data$1" \
    >"$work/log" 2>&1 &
  client=$!
  launched=$(now)
  pids+=($client)
  window=$(timeout 20 xdotool search --sync --name '^Tivra$' | head -1)
}
quit() {
  kill "$client"
  wait "$client" 2>/dev/null || true
}
# A new player, named by the argument, signs in and names a character.
sign_in() {
  type_into 913 212 "player$1"
  type_into 913 284 "secret$1"
  tap 891 435 4
  type_into 835 355 "captain$1"
  tap 835 494 4
}

# The full login screen has the first line of the hall's notice, bright on the panel, which is
# dark while the configuration is awaited, and the sign of the account's field, a picture of the
# lobby's sheet, in the form that fades in once the configuration is there.
bright() {
  local red green blue
  IFS=, read -r red green blue <<<"$(strip "$1")"
  [ $((${red:-0} + ${green:-0} + ${blue:-0})) -gt "$2" ]
}
echo "| Start | the first frame | the full login screen | load |"
echo "|---|---|---|---|"
for start in $(seq "${STARTS:-1}"); do
  [ "$start" = 1 ] || quit
  launch 1
  until bright 260x14+66+442 240 && bright 22x22+725+200 330; do
    awk -v t0="$launched" -v t1="$(now)" 'BEGIN { exit !(t1 - t0 > 20) }' && break
  done
  full=$(now)
  awk -v first="$(figure 1)" -v t0="$launched" -v t1="$full" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
    -v start="$start" 'BEGIN { printf "| %d | %.2f s | %.2f s | %s |\n", start, first / 1e6, t1 - t0, load }'
done
[ "${SCREENS:-1}" = 0 ] && { quit; exit 0; }
echo
echo "| Screen | Frames a second | CPU of one core |"
echo "|---|---|---|"
sleep 2
measure "the login"
sign_in 1
sleep 2
measure "the lobby"
tap 412 215 2
tap 530 320 3
measure "the rooms of Texas hold'em"
tap 43 37 2
tap 48 123 2
tap 245 600 3
measure "the bank, open over the lobby"
quit

# Texas hold'em, at its first room with the carry gold offered. The hall deals the first hand two
# seconds after the player sits down with the gold, and the table is drawn about half a second
# after the tap: what lies between is the table between hands, as it is after each. About ten
# seconds after the entry the first turn comes to the player, whose clock runs for twenty.
launch 2
sleep 3
sign_in 2
tap 412 215 2
tap 530 320 3
tap 1019 167 3
tap 568 489 0.7
stay=1.1 measure "Texas hold'em, between hands"
sleep 9.2
stay=$((stay < 8 ? stay : 8)) measure "Texas hold'em, waiting for the player"
quit

# The four-seat fish table, where fish swim all the time.
launch 3
sleep 3
sign_in 3
tap 568 420 2
tap 530 320 2
tap 1019 167 8
measure "the four-seat fish table"
quit
