#!/usr/bin/env bash
# The hall, given as $1, says where it listens, serves its configuration there and ends well.
set -euo pipefail

coproc hall { exec "$1" --web-port 0 --seed 7 --admin keeper; }
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
read -r line <&"${hall[0]}"
[[ $line =~ listening\ on\ 127\.0\.0\.1:([0-9]+) ]]

exec {web}<>"/dev/tcp/127.0.0.1/${BASH_REMATCH[1]}"
printf 'GET /API/config.plist HTTP/1.0\r\n\r\n' >&"$web"
grep -q '<key>server_port</key>' <&"$web"

kill -TERM "$pid"
wait "$pid"
