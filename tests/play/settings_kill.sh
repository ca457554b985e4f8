# The game killed with SIGKILL in the middle of settings writes, many times: each time the file
# reads whole, and holds every key with its old or its new value, all from one moment of the
# run (the writes up to some step, none after it).
# Alone, from the top folder: bash tests/play/settings_kill.sh build/frostcup assets (or ctest --test-dir build -R play.settings_kill)
source "$(dirname "$0")/lib.bash"
KEYS=8
STEPS=40000
python3 - "$WORK/writes.script" "$KEYS" "$STEPS" <<'PY'
import sys
path, keys, steps = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(path, "w") as f:
    f.write("frames 1\n")
    for i in range(1, steps + 1):
        f.write(f"setting key{i % keys} {i}\n")
PY
kills=0
between=0
for run in $(seq 1 60); do
  python3 -c "import json,sys; json.dump({f'key{k}': -1 for k in range($KEYS)}, open(sys.argv[1], 'w'))" "$SETTINGS"
  "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --script "$WORK/writes.script" > /dev/null 2>&1 &
  pid=$!
  sleep "0.$(( RANDOM % 60 + 20 ))"
  kill -KILL "$pid" 2> /dev/null && kills=$((kills + 1))
  wait "$pid" 2> /dev/null || true
  step=$(python3 - "$SETTINGS" "$KEYS" <<'PY'
import json, sys
keys = int(sys.argv[2])
try:
    d = json.load(open(sys.argv[1]))
except ValueError as e:
    sys.exit(f"FAILED: the settings file does not read after a kill: {e}")
values = [d.get(f"key{k}") for k in range(keys)]
if any(not isinstance(v, int) for v in values):
    sys.exit(f"FAILED: a key is missing or not a number: {d}")
# The writes up to step n leave key k at the last i <= n with i % keys == k, or -1 before it.
n = max(values)
expected = [max((i for i in range(k, n + 1, keys) if i > 0), default=-1) for k in range(keys)]
if values != expected:
    sys.exit(f"FAILED: the keys come from different moments: {values}, after step {n} they would be {expected}")
print(n)
PY
  ) || { echo "$step"; exit 1; }
  [ "$step" -gt 0 ] && [ "$step" -lt "$STEPS" ] && between=$((between + 1))
done
# Most kills must land in the middle of the writes, or the test shows nothing.
[ "$between" -ge 30 ] || { echo "FAILED: only $between of $kills kills came while settings were being written"; exit 1; }
echo "passed: $kills kills, $between in the middle of the writes, every file whole and from one moment"

# The temporary files of the killed runs go at the next start.
temporaries() { find "$WORK" -maxdepth 1 -name 'settings.json.*.tmp' | wc -l; }
left=$(temporaries)
printf 'frames 1\n' | play start_again
[ "$(temporaries)" -eq 0 ] || { echo "FAILED: temporary files left after the start:"; ls -la "$WORK"; exit 1; }
echo "passed: $left temporary files left by the kills, none after the next start"

# Two games writing one settings file at once: no write fails, and the file ends with every key
# at a value one of them wrote.
python3 - "$WORK/both.script" "$KEYS" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("frames 1\n")
    for i in range(1, 3001):
        f.write(f"setting key{i % int(sys.argv[2])} {i}\n")
PY
rm -f "$SETTINGS"
for game in 1 2; do
  "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --log --script "$WORK/both.script" > /dev/null 2> "$WORK/both$game.err" &
done
wait
for game in 1 2; do
  ! grep -q "settings" "$WORK/both$game.err" || { echo "FAILED: game $game:"; grep settings "$WORK/both$game.err" | head -5; exit 1; }
done
python3 - "$SETTINGS" "$KEYS" <<'PY'
import json, sys
d, keys = json.load(open(sys.argv[1])), int(sys.argv[2])
for k in range(keys):
    v = d.get(f"key{k}")
    if not isinstance(v, int) or v % keys != k or not 1 <= v <= 3000:
        sys.exit(f"FAILED: key{k} is {v}, which no game wrote")
PY
echo "passed: two games on one file, no failed write"
