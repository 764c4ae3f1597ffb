#!/usr/bin/env bash
# A script runs in `tessaline desktop` on a virtual display while a person
# watches: its user types into Word, faster than real time, and Word's
# document (saved when the window closes) holds what it typed.
#
#   desktop_watched_script_test.sh TESSALINE OUTDIR
set -euo pipefail
tessaline=$1
out=$2
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "FAIL: $*"
  echo "--- the desktop's output:"; cat "$out/watched.out" 2>/dev/null || true
  exit 1
}
# shellcheck source=desktop_test_lib.sh
. "$(dirname "$0")/desktop_test_lib.sh"

start_display

cat >"$out/watched.lua" <<'LUA'
User(function()
  WinWaitActive(MacroWindow(), nil, 30)
  Send("typed by the script")
end)
while not UserDone() do Sleep(100) end
Print("script done: " .. Doc.Text())
LUA
"$tessaline" desktop --script "$out/watched.lua" --speed 20 --documents-at-exit "$out/watched-docs" \
  >"$out/watched.out" 2>&1 &
watched=$!
pids+=("$watched")
wait_until "grep -q 'script done: typed by the script' '$out/watched.out'" 60 || fail "the script did not run in the desktop"
end_desktop "$watched"
grep -q "typed by the script" "$out/watched-docs/Document1.txt" || fail "the script's typing is not in Word's document"
echo "desktop watched script: ok"
