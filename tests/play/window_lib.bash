# Shared by the play-throughs in a real window: the work folder, the clean-up of the game and
# the virtual display, and starting Xvfb.
# Usage in a test: source window_lib.bash with FROSTCUP_BINARY ASSETS_DIR as the test's arguments.
set -euo pipefail
GAME=$1
ASSETS=$2
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# start_xvfb: a virtual display of 1600 x 900; Xvfb picks a free display itself and writes its
# number on fd 3. Sets DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3> "$WORK/display" 2> "$WORK/xvfb.err" &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  if [ ! -s "$WORK/display" ]; then echo "FAILED: Xvfb did not start"; cat "$WORK/xvfb.err"; exit 1; fi
  export DISPLAY=:$(head -1 "$WORK/display")
}

# start_window_test: where Xvfb or xdotool is missing the test is skipped (exit 0); else the
# virtual display starts, for a game drawn by SDL's own video driver.
start_window_test() {
  unset SDL_VIDEODRIVER
  if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
    echo "skipped: Xvfb and xdotool are not installed"
    exit 0
  fi
  # NOTE: in sanitizer builds, the X and session-bus libraries SDL loads and unloads at run time
  # leave a few blocks no frame of ours allocated; the headless runs and unit tests still check leaks.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  start_xvfb
}

# find_window NAME: waits for the window of the game started in the background (GAME_PID, its
# errors in $WORK/NAME.err); sets WID.
find_window() {
  WID=$(timeout 15 xdotool search --sync --name '^Frostcup$' | head -1 || true)
  if [ -z "$WID" ]; then echo "FAILED: no Frostcup window"; cat "$WORK/$1.err"; exit 1; fi
}

# wait_first_frame CSV: waits (at most 15 s) until the game's frame times (--frame-times CSV)
# hold their first row: its first frame is on the screen. A busy machine can take seconds to
# get there, and a click before it, or just after it, is rightly dropped.
wait_first_frame() {
  for _ in $(seq 150); do [ "$(wc -l < "$1" 2> /dev/null || echo 0)" -gt 1 ] && return; sleep 0.1; done
  echo "FAILED: no frame was shown in 15 s"; exit 1
}

# end_run NAME: waits for the run to end by itself, which it must do with exit code 0.
end_run() {
  set +e
  wait "$GAME_PID"
  local got=$?
  set -e
  GAME_PID=
  if [ "$got" -ne 0 ]; then echo "FAILED: the $1 run exited $got"; cat "$WORK/$1.err"; exit 1; fi
}
