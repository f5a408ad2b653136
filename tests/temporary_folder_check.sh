#!/usr/bin/env bash
# The temporary folder of a test run: "empty FOLDER" makes it anew before the first test, "check
# FOLDER" fails after the last one, naming what is left, unless every test removed what it made.
set -euo pipefail

case $1 in
  empty)
    rm -rf "$2"
    mkdir -p "$2"
    ;;
  check)
    left=$(find "$2" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
    if [ -n "$left" ]; then
      echo "The tests left these behind in $2:"
      find "$2" -mindepth 1 -maxdepth 2 -printf '  %P\n' | sort
      exit 1
    fi
    ;;
esac
