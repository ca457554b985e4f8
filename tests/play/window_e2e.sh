# The game in a real window under a virtual X display: a real mouse click on the main menu's
# sound button and a real Escape key reach the game through the letterbox, and the run ends by
# itself with its state dump. Without a display at all, the game says to use --headless.
# Alone, from the top folder: bash tests/play/window_e2e.sh build/frostcup assets (or ctest --test-dir build -R play.window_e2e)
source "$(dirname "$0")/window_lib.bash"
unset SDL_VIDEODRIVER

# No display: a clear message naming --headless, exit code 2.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" --assets "$ASSETS" --settings "$WORK/none.json" 2> "$WORK/nodisplay.err"
got=$?
set -e
if [ "$got" -ne 2 ] || ! grep -q -- "--headless" "$WORK/nodisplay.err"; then
  echo "FAILED: without a display the game exited $got with:"; cat "$WORK/nodisplay.err"; exit 1
fi
echo "passed: no display ($(grep -m1 "^frostcup:" "$WORK/nodisplay.err"))"

if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
  SUDO=
  [ "$(id -u)" -ne 0 ] && SUDO="sudo -n"
  if ! { $SUDO apt-get install -y xvfb xdotool > /dev/null 2>&1 ||
         { $SUDO apt-get update > /dev/null 2>&1 && $SUDO apt-get install -y xvfb xdotool > /dev/null 2>&1; }; }; then
    echo "skipped: Xvfb and xdotool are not installed and cannot be installed here"
    exit 0
  fi
fi

start_xvfb

echo '{"sounds": 1, "RateUs": 0, "escbtn": 0}' > "$WORK/settings.json"
# NOTE: see start_window_test in window_lib.bash.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start_run NAME SECONDS: the menu in a window for that long, dumping to $WORK/NAME.json; sets WID.
start_run() {
  "$GAME" --assets "$ASSETS" --settings "$WORK/settings.json" --scene Main_Menu --quit-after "$2" \
    --dump-on-exit "$WORK/$1.json" --frame-times "$WORK/$1.csv" 2> "$WORK/$1.err" &
  GAME_PID=$!
  find_window "$1"
  wait_first_frame "$WORK/$1.csv"
  sleep 1
}

start_run exit 6
# The 1280 x 720 window shows the reference screen at 2/3: window (100, 100) is the sound
# button at reference (150, 930), counted from the bottom left.
xdotool mousemove --window "$WID" 100 100 click 1
sleep 0.5
xdotool key --window "$WID" Escape
end_run exit

python3 - "$WORK/exit.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
failures = []
def check(what, ok):
    if not ok: failures.append(what)
p = d.get("pointer", {})
down = p.get("last_down", [0, 0])
check(f"one pointer press, got {p.get('downs')}", p.get("downs") == 1)
check(f"pressed at (150, 930), got {down}", abs(down[0] - 150) <= 2 and abs(down[1] - 930) <= 2)
check(f"the pointer reached the game there, got {p.get('position')}", p.get("position") == down)
check(f"the sound button switched sound off, got sounds={d['settings'].get('sounds')} volume={d.get('volume')}",
      d["settings"].get("sounds") == 0 and d.get("volume") == 0)
check(f"Escape was the back key, got escbtn={d['settings'].get('escbtn')}", d["settings"].get("escbtn") == 1)
check(f"the run lasted its 6 seconds, got {d.get('time')}", d.get("time", 0) >= 5.9)
check(f"still on the main menu, got {d['scene']}", d["scene"]["name"] == "Main_Menu")
if failures:
    print("FAILED: " + "; ".join(failures))
    sys.exit(1)
PY
echo "passed: a real click and key in the window"

# Without --settings the window keeps the stored settings where a headless run keeps them.
mkdir -p "$WORK/data/Frostcup/frostcup"
echo '{"sounds": 0, "RateUs": 7}' > "$WORK/data/Frostcup/frostcup/settings.json"
XDG_DATA_HOME=$WORK/data "$GAME" --assets "$ASSETS" --quit-after 0.5 --dump-on-exit "$WORK/prefs.json" 2> "$WORK/prefs.err"
python3 - "$WORK/prefs.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))["settings"]
if s.get("RateUs") != 7 or s.get("sounds") != 1:
    print(f"FAILED: the window did not use the preferences folder's settings, got {s}")
    sys.exit(1)
PY
echo "passed: the window uses the same settings file as a headless run"

# F11 and back. No window manager runs here, so nobody but the game can make the window cover
# the screen: the picture must fill the screen and a click must land where it is drawn, and
# the second F11 must bring the window back as it was.
geometry() { xdotool getwindowgeometry "$WID" | awk '/Position/ {p=$2} /Geometry/ {g=$2} END {print p, g}'; }
start_run full 5
windowed=$(geometry)
xdotool key --window "$WID" F11
sleep 0.7
full=$(geometry)
# Reference (1700, 540), an empty spot of the menu, is screen (1417, 450) of the 1600 x 900 screen.
xdotool mousemove 1417 450 click 1
sleep 0.3
xdotool key --window "$WID" F11
sleep 0.7
back=$(geometry)
end_run full
if [ "$full" != "0,0 1600x900" ]; then echo "FAILED: after F11 the window is at $full, not over the whole screen"; exit 1; fi
if [ "$back" != "$windowed" ]; then echo "FAILED: after F11 twice the window is at $back, not back at $windowed"; exit 1; fi
python3 - "$WORK/full.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1])).get("pointer", {})
down = p.get("last_down", [0, 0])
if p.get("downs") != 1 or abs(down[0] - 1700) > 3 or abs(down[1] - 540) > 3:
    print(f"FAILED: the click on the full screen reached the game at {down} ({p.get('downs')} presses), not at (1700, 540)")
    sys.exit(1)
PY
echo "passed: F11 fills the screen and a click lands where it is drawn; F11 again restores the window ($windowed)"
