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
