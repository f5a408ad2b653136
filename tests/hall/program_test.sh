#!/usr/bin/env bash
# The hall, given as $1, says where it listens, serves its configuration there and ends well.
set -euo pipefail

work=$(mktemp -d)
coproc hall { exec "$1" --web-port 0 --seed 7 --admin keeper --state "$work/world"; }
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r line <&"${hall[0]}"
[[ $line =~ listening\ on\ 127\.0\.0\.1:([0-9]+) ]]

exec {web}<>"/dev/tcp/127.0.0.1/${BASH_REMATCH[1]}"
printf 'GET /API/config.plist HTTP/1.0\r\n\r\n' >&"$web"
grep -q '<key>server_port</key>' <&"$web"

kill -TERM "$pid"
wait "$pid"

# It kept its world in the folder it was given, and does not start on one that is damaged.
[ -s "$work/world/world.sqlite3" ]
echo "no database" >"$work/world/world.sqlite3"
if "$1" --web-port 0 --state "$work/world" 2>"$work/error"; then exit 1; fi
grep -q "$work/world/world.sqlite3 is damaged" "$work/error"
