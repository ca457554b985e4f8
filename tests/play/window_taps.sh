# Taps reach only what the screen showed when they were made, in a real window under a virtual X
# display: a cap, then four quick taps on Next, a tenth of a second apart. The first one moves on
# to the flavour step; the other three are made while the window still shows the cap step, or
# so soon after the flavour step showed that no child could have answered it, so they must not
# choose the flavour whose button lies under Next.
# Alone, from the top folder: bash tests/play/window_taps.sh build/frostcup assets (or ctest --test-dir build -R play.window_taps)
source "$(dirname "$0")/window_lib.bash"
start_window_test
echo '{"sounds": 1}' > "$WORK/settings.json"

"$GAME" --assets "$ASSETS" --settings "$WORK/settings.json" --scene Scene2 --quit-after 6 --record "$WORK/taps.script" \
  --frame-times "$WORK/frames.csv" --dump-on-exit "$WORK/taps.json" 2> "$WORK/taps.err" &
GAME_PID=$!
find_window taps
wait_first_frame "$WORK/frames.csv"
sleep 1
# The 1280 x 720 window shows the reference screen at 2/3: cap 7 at reference (453, 540), Next
# at (1216, 420) once it has slid in, counted from the bottom left.
xdotool mousemove --window "$WID" 302 360 click 1
sleep 1.2
# A child taps about ten times a second.
xdotool mousemove --window "$WID" 811 440 click --repeat 4 --delay 100 1
end_run taps

python3 - "$WORK/taps.json" "$WORK/frames.csv" <<'PY'
import csv, json, sys
d = json.load(open(sys.argv[1]))
rows = list(csv.reader(open(sys.argv[2])))[1:]
first = next((i for i, r in enumerate(rows) if r[1] == "Scene3"), None)
# Frames held on screen while the next one's pictures are made have no update of their own.
held = 0
while first is not None and first - held - 1 >= 0 and float(rows[first - held - 1][2]) == 0.0:
    held += 1
play = d["play"]
if d["scene"]["name"] != "Scene3" or play["Cap_Shape"] != 7:
    print(f"FAILED: expected the flavour step after cap 7, got {d['scene']} cap {play['Cap_Shape']}")
    sys.exit(1)
if play["Flavour"] != 1 or play["FillAmount1"] != 0:
    print(f"FAILED: taps made while the cap step showed reached the flavour step: flavour {play['Flavour']}, "
          f"glass {play['FillAmount1']} (the flavour step came after {held} held frames)")
    sys.exit(1)
print(f"passed: four quick taps on Next leave the flavour step untouched ({held} frames held)")
PY

# What the window dropped is not in its recording either: the recording replays headless to the
# same untouched flavour step.
"$GAME" --headless --assets "$ASSETS" --settings "$WORK/replay.json" --photos "$WORK/photos" --scene Scene2 \
  --script "$WORK/taps.script" --dump-on-exit "$WORK/replayed.json"
python3 - "$WORK/taps.json" "$WORK/replayed.json" <<'PY'
import json, sys
window, replayed = (json.load(open(f)) for f in sys.argv[1:3])
if window["play"] != replayed["play"] or window["frame"] != replayed["frame"]:
    print(f"FAILED: the recording replays to {replayed['play']} at frame {replayed['frame']}, "
          f"the window ended with {window['play']} at frame {window['frame']}")
    sys.exit(1)
print("passed: the recording of the quick taps replays headless to the same play state")
PY
