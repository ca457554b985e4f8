# --record in the window writes what the player did as a script with frame numbers, and that
# script replays headless to the same state dump: a synthetic run (a script played in a window
# of SDL's dummy video driver), and real clicks and keys under a virtual X display.
# Alone, from the top folder: bash tests/play/record.sh build/frostcup assets (or ctest --test-dir build -R play.record)
source "$(dirname "$0")/window_lib.bash"
# NOTE: in sanitizer builds, the X and session-bus libraries SDL loads and unloads at run time
# leave a few blocks no frame of ours allocated; the headless runs and unit tests still check leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# replay NAME LEAST_FRAMES [options]: plays $WORK/NAME.script headless on fresh settings, with
# the options the recording was made with, and compares the dumps.
replay() {
  local name=$1 least=$2
  shift 2
  if ! "$GAME" --headless --assets "$ASSETS" --settings "$WORK/$name.replay.json" --photos "$WORK/photos" "$@" \
       --script "$WORK/$name.script" --dump-on-exit "$WORK/$name.replayed.json" 2> "$WORK/$name.replay.err"; then
    echo "FAILED: $name: the recording does not replay"; cat "$WORK/$name.replay.err"; cat "$WORK/$name.script"; exit 1
  fi
  python3 - "$WORK/$name.window.json" "$WORK/$name.replayed.json" "$WORK/$name.script" "$least" <<'PY'
import json, sys
window, replayed = (json.load(open(f)) for f in sys.argv[1:3])
script = open(sys.argv[3]).read()
# Only the window knows where its mouse went down and how often.
for d in (window, replayed):
    for key in ("last_down", "downs"):
        d.get("pointer", {}).pop(key, None)
failures = [f"{key}: window {str(window.get(key))[:200]} / replayed {str(replayed.get(key))[:200]}"
            for key in sorted(set(window) | set(replayed)) if window.get(key) != replayed.get(key)]
if "\nat " not in script or "\nsetting sounds 1\n" not in script:
    failures.append("the script has no frame-numbered steps or misses the stored settings:\n" + script)
if window["frame"] < int(sys.argv[4]):
    failures.append(f"the window ran only {window['frame']} frames")
if failures:
    print("FAILED: " + "\n".join(failures))
    sys.exit(1)
PY
  echo "passed: $name replays to the same state ($(grep -c '^at .* ' "$WORK/$name.script") recorded steps)"
}

# A synthetic run: Play, a drag, a glass, the back key pressed and held, Next, a tap in Scene2.
echo '{"sounds": 1, "RateUs": 0, "escbtn": 1}' > "$WORK/synthetic.settings.json"
cat > "$WORK/synthetic.input" <<'SCRIPT'
wait 4
down 960 480
move 970.5 470.25
up
wait 2
down Glass_Button_3
up
wait 1.5
key back
key_down back
frames 3
key_up back
wait 1
tap Next
wait 1.5
down 1000 300
up
wait 0.5
SCRIPT
if ! SDL_VIDEODRIVER=dummy "$GAME" --assets "$ASSETS" --settings "$WORK/synthetic.settings.json" --record "$WORK/synthetic.script" \
     --script "$WORK/synthetic.input" --dump-on-exit "$WORK/synthetic.window.json" 2> "$WORK/synthetic.err"; then
  echo "FAILED: the synthetic run in the window"; cat "$WORK/synthetic.err"; exit 1
fi
replay synthetic 600

# Real clicks and keys, under Xvfb when it is there.
if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
  echo "skipped: real input (Xvfb and xdotool are not installed)"
  exit 0
fi
unset SDL_VIDEODRIVER
start_xvfb
echo '{"sounds": 1, "RateUs": 0, "escbtn": 0}' > "$WORK/real.settings.json"
"$GAME" --assets "$ASSETS" --settings "$WORK/real.settings.json" --scene Main_Menu --quit-after 5 --record "$WORK/real.script" \
  --dump-on-exit "$WORK/real.window.json" 2> "$WORK/real.err" &
GAME_PID=$!
find_window real
sleep 1
# Sound off (reference (150, 930) is window (100, 100)), a drag across the menu, Escape twice.
xdotool mousemove --window "$WID" 100 100 click 1
xdotool mousemove --window "$WID" 600 300 mousedown 1 mousemove --window "$WID" 700 350 mousemove --window "$WID" 800 400 mouseup 1
xdotool key --window "$WID" Escape
sleep 0.3
xdotool key --window "$WID" Escape
end_run real
grep -q '^at [0-9]* down ' "$WORK/real.script" || { echo "FAILED: the click was not recorded"; cat "$WORK/real.script"; exit 1; }
replay real 300 --scene Main_Menu
