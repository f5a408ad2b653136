#!/usr/bin/env bash
# The real program, given as $1, in front of the hall, given as $2, told the hall's web site as
# ./run tells it: a player taps every link of the settings and every web page of the lobby bar.
# Each opens in the desktop's browser, at the hall, and each address answers; where the desktop
# cannot start its browser, a tip says so. $3 is the folder of the screenshots.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

# The desktop's browser, as the desktop's opener finds it: notes each address and fetches it.
cat >"$work/browser" <<'SCRIPT'
#!/bin/sh
[ -e "$0.fails" ] && exit 3
echo "$1 $(curl -s -o /dev/null -w '%{http_code}' "$1")" >>"$0.opened"
SCRIPT
chmod +x "$work/browser"
export BROWSER=$work/browser XDG_CURRENT_DESKTOP= DESKTOP_SESSION=

open_window "$1" "$2" --web-site "http://@HALL@"
sign_in_anew
picture "$3/robustness-real-window-lobby.png"

tap 1019 37 1
for link in "328 521" "568 521" "421 390"; do tap $link 1; done
picture "$3/robustness-real-window-settings.png"
tap 958 72 1
for page in "701 620" "791 620" "882 620" "609 620"; do
  tap $page 2
  tap 1049 67 1
done

# A desktop whose browser cannot be started.
touch "$work/browser.fails"
tap 1019 37 1
tap 568 521 1
picture "$3/robustness-real-window-no-browser.png"

expected="/contact.html /privacy.html /index.html /prize_shop/index.aspx /member/index.aspx
/member/home.aspx /activity/welcome.aspx"
status=0
for path in $expected; do
  if ! grep -qE "^http://$address$path(\?[^ ]*)? 200$" "$work/browser.opened" 2>/dev/null; then
    echo "the browser did not open http://$address$path, or it did not answer"
    status=1
  fi
done
if ! grep -q "browser could not open the page" "$work/log"; then
  echo "nothing said that the browser could not be started"
  status=1
fi
[ "$status" = 0 ] || { echo "opened:"; cat "$work/browser.opened" 2>/dev/null || true; }
exit "$status"
