# The grown-ups' gate in a real window under a virtual X display: the more-games button brings
# it up; real clicks on its number pad give a wrong answer, and the gate refuses the address and
# stays up, deaf to the close button and Escape, for its wait; then it goes by itself. And the
# gate does not follow the child: privacy, then Play, and the glass step closes it.
# Alone, from the top folder: bash tests/play/window_gate.sh build/frostcup assets (or ctest --test-dir build -R play.window_gate)
source "$(dirname "$0")/window_lib.bash"
start_window_test

# run NAME SECONDS CLICKS...: the menu in the window for that much game time, with a click (or
# Escape) at each window point after the pause given; dumps to $WORK/NAME.json.
run() {
  local name=$1 seconds=$2
  shift 2
  echo '{"sounds": 1, "RateUs": 0, "escbtn": 0}' > "$WORK/$name.settings.json"
  "$GAME" --assets "$ASSETS" --settings "$WORK/$name.settings.json" --scene Main_Menu --quit-after "$seconds" \
    --dump-on-exit "$WORK/$name.json" --frame-times "$WORK/$name.csv" 2> "$WORK/$name.err" &
  GAME_PID=$!
  find_window "$name"
  wait_first_frame "$WORK/$name.csv"
  while [ $# -gt 0 ]; do
    sleep "$1"
    if [ "$2" = Escape ]; then xdotool key --window "$WID" Escape; else xdotool mousemove --window "$WID" $2 click 1; fi
    shift 2
  done
  end_run "$name"
}

# The 1280 x 720 window shows the reference screen at 2/3 (y counted from the top): more games
# at reference (960, 150), privacy (1260, 150), Play (960, 480); the gate's 9 key (1795, 310) and
# its close button (1790, 950).
MORE="640 620"; PRIVACY="840 620"; PLAY="640 400"; NINE="1197 513"; CLOSE="1193 87"
# More at about 1 s, the gate at about 2 s, 9 and 9, close and Escape; the wait lasts to about 5.7 s.
run waiting 4.6 1 "$MORE" 1.5 "$NINE" 0.3 "$NINE" 0.3 "$CLOSE" 0.2 Escape
run waited 7.5 1 "$MORE" 1.5 "$NINE" 0.3 "$NINE"
# Privacy, then Play: the address is asked for over the menu, and the glass step takes the gate away.
run scene_change 4 1 "$PRIVACY" 0.3 "$PLAY"

python3 - "$WORK" <<'PY'
import json, sys
work = sys.argv[1]
d = {name: json.load(open(f"{work}/{name}.json")) for name in ("waiting", "waited", "scene_change")}
failures = []
def check(what, ok):
    if not ok: failures.append(what)
g = d["waiting"]["gate"]
check(f"after a wrong answer the gate waits, got {g}", g["open"] and g["waiting"] and g["typed"] == "99")
check("the wrong answer refused the address", any("(wrong answer)" in l["text"] for l in d["waiting"]["log"]))
check(f"nothing was opened, got {d['waiting']['opened']}", d["waiting"]["opened"] == [])
g = d["waited"]["gate"]
check(f"after its wait the gate went by itself, got {g}", not g["open"])
check(f"still nothing opened, got {d['waited']['opened']}", d["waited"]["opened"] == [])
s = d["scene_change"]
check(f"Play led to the glass step, got {s['scene']}", s["scene"]["name"] == "Scene1")
check(f"the glass step closed the gate, got {s['gate']}", not s["gate"]["open"])
check("the gate refused its address when the scene changed",
      any(l["text"].endswith("(the scene changed)") for l in s["log"]))
if failures:
    print("FAILED: " + "; ".join(failures))
    sys.exit(1)
print("passed: in the window a wrong answer on the pad waits, then goes; a scene change closes the gate")
PY
