# shellcheck shell=bash
# What the Xvfb desktop tests share: their own virtual display, waiting on
# the desktop's own output (bounded), and ending what they started.
# Sourced with `out` set to the test's folder.

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# Waits (at most $2 seconds) until the command in $1 succeeds, looking
# again every 20 ms.
wait_until() {
  local what=$1 limit=$2
  local tries=$((limit * 50))
  while ! eval "$what" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.02
  done
}

# A virtual display of its own (the server picks a free number), so the
# tests can run side by side.
# shellcheck disable=SC2154  # `out` is the sourcing test's folder
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
  pids+=($!)
  wait_until "[ -s '$out/display' ]" 20 || fail "Xvfb did not start"
  DISPLAY=:$(cat "$out/display")
  export DISPLAY
}

# Ends the desktop $1 as closing its window does; it must exit 0.
end_desktop() {
  local desktop=$1 status=0
  kill -TERM "$desktop"
  wait_until "! kill -0 $desktop" 30 || fail "the desktop did not end"
  wait "$desktop" || status=$?
  [ "$status" -eq 0 ] || fail "the desktop exited $status"
}
