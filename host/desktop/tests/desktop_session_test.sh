#!/usr/bin/env bash
# A person at `tessaline desktop` on a virtual display: the mouse and keys
# come from xdotool, the places to click from the desktop's own
# --print-layout. The person chooses QUIRA-MERVA > Citation... in Word,
# types a citation and a client into the research dialog, ticks two
# services, presses Retrieve, answers the save prompt, the Logon dialog
# and every pages dialog by keyboard, and closes the window. The case must
# be in Word's document (saved at exit), the screen at exit must be a
# picture, and the recorded script must give the same document under
# `tessaline run`.
#
#   desktop_session_test.sh TESSALINE OUTDIR
set -euo pipefail
tessaline=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
layout=$out/layout.txt

fail() {
  echo "FAIL: $*"
  echo "--- the last layout:"; latest_layout || true
  echo "--- the desktop's errors:"; cat "$out/desktop.err" 2>/dev/null || true
  exit 1
}
# shellcheck source=desktop_test_lib.sh
. "$(dirname "$0")/desktop_test_lib.sh"

# The newest complete block of the layout.
latest_layout() {
  awk '/^layout: end$/ { last = block; block = ""; next } { block = block $0 "\n" } END { printf "%s", last }' "$layout"
}
blocks() { grep -c '^layout: end$' "$layout" || true; }

# The centre of the first line of the newest layout that matches $1.
centre_of() {
  latest_layout | grep -F -- "$1" | head -1 |
    sed -E 's/.* at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/' |
    awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}
has() { latest_layout | grep -qF -- "$1"; }

click() {
  local at
  wait_until "has '$1'" 30 || fail "no \"$1\" on the screen"
  at=$(centre_of "$1")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at mousedown 1 mouseup 1
}
# After a key that changes the screen, the next layout must come first.
keys_then_wait() {
  local before
  before=$(blocks)
  xdotool key "$@"
  wait_until "[ \$(blocks) -gt $before ]" 30 || fail "nothing changed after the keys $*"
}

start_display

# Virtual time runs 20 times faster than the wall clock so the research
# client's answers take no real seconds; the person's steps each wait for
# the screen they act on, whatever the speed.
"$tessaline" desktop --speed 20 --print-layout --record "$out/recorded.lua" --screenshot-at-exit "$out/at-exit.png" \
  --documents-at-exit "$out/documents" >"$layout" 2>"$out/desktop.err" &
desktop=$!
pids+=("$desktop")
wait_until "has 'menu \"QUIRA-&MERVA\"'" 60 || fail "Word did not come up"
window=$(xdotool search --sync --name "Tessaline desktop" | head -1)
xdotool windowfocus --sync "$window" || true

click 'menu "QUIRA-&MERVA"'
click 'item "&Citation...'
click 'control 114 '
xdotool key End shift+Home
xdotool type --delay 20 "214 ARD 771"
click 'control 112 '
xdotool type --delay 20 "ACME-1"
click 'control 102 '
click 'control 103 '
wait_until "latest_layout | grep -F 'control 200 ' >/dev/null" 10 || fail "no Retrieve button"
click 'control 200 '

wait_until "has 'window \"Save this Search?\"'" 30 || fail "no save prompt"
keys_then_wait Return
wait_until "has 'window \"Logon\"'" 60 || fail "no Logon dialog"
xdotool type --delay 20 "QMV100A"
keys_then_wait Return

# Every pages dialog (its Skip button tells it from the research dialog)
# takes the proposal, until the research dialog has gone and the case is
# in Word's second document.
for _ in $(seq 1 200); do
  # Counted before looking, so a screen that comes meanwhile is not missed.
  seen=$(blocks)
  screen=$(latest_layout)
  if grep -qF 'control 1 "OK"' <<<"$screen" && grep -qF '"&Skip"' <<<"$screen"; then
    keys_then_wait Return
  elif ! grep -qF 'QUIRA-MERVA Tessaline' <<<"$screen" && grep -qF 'window "Microsoft Word - Document2"' <<<"$screen"; then
    break
  else
    wait_until "[ \$(blocks) -gt $seen ]" 30 || fail "the screen stopped changing before the case arrived"
  fi
done
has 'window "Microsoft Word - Document2"' || fail "the case did not reach a new Word document"
has 'QUIRA-MERVA Tessaline' && fail "the research dialog is still open"

# Closing the window ends the session; the desktop exits 0.
end_desktop "$desktop"

document=$out/documents/Document2.txt
[ -f "$document" ] || fail "no Document2 saved at exit"
grep -q "214 ARD 771" "$document" || fail "the citation is not in the document"
grep -q "Lindqvist" "$document" || fail "the case's text is not in the document"
# A 1024x768 PNG: its signature, then the IHDR's width and height.
[ "$(head -c 8 "$out/at-exit.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no PNG at exit"
[ "$(od -An -tu1 -j16 -N8 "$out/at-exit.png" | tr -s ' ')" = " 0 0 4 0 0 0 3 0" ] || fail "the picture is not 1024x768"

# The recording, replayed on a fresh machine, gives the same document; the
# logon ID typed at the desktop is the replay's argument, not in the file.
grep -q 'WinMenuSelectItem(window("Microsoft Word - Document1"), "QUIRA-&MERVA", "&Citation...")' \
  "$out/recorded.lua" || fail "the menu choice was not recorded as a menu step"
grep -q "QMV100A" "$out/recorded.lua" && fail "the recording holds the logon ID"
cat "$out/recorded.lua" - >"$out/replay.lua" <<'EOF'
assert(FileWrite("C:\\REPLAYED.TXT", Doc.Text()))
EOF
unset DISPLAY
"$tessaline" run --root "$out/replay-root" "$out/replay.lua" QMV100A >"$out/replay.out" 2>&1 || {
  cat "$out/replay.out"
  fail "the recorded script did not replay"
}
cmp "$document" "$out/replay-root/c/REPLAYED.TXT" || fail "the replay gave another document"
echo "desktop session: ok"
