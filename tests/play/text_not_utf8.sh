# Bytes that are not UTF-8 reaching what the game writes as JSON (state dumps, the settings
# file): never an abort. A dump shows such bytes as U+FFFD; a settings key of them is refused,
# naming the script line. One row a case: name, exit code, options, script (printf %b escapes),
# a Python check on the dump (d) and the messages (err).
# Alone, from the top folder: bash tests/play/text_not_utf8.sh build/frostcup assets (or ctest --test-dir build -R play.text_not_utf8)
source "$(dirname "$0")/lib.bash"
LATIN1=$(printf '%b' "$WORK/caf\\xe9")
MENU='wait 3.2\nexpect scene Main_Menu'

run_case() {
  local name=$1 code=$2 options=$3 script=$4 check=$5 got
  printf '%b\n' "$script" > "$WORK/$name.script"
  rm -f "$WORK/$name.json" "$SETTINGS"
  set +e
  # shellcheck disable=SC2086
  "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --script "$WORK/$name.script" $options 2> "$WORK/$name.err"
  got=$?
  set -e
  [ "$got" -eq "$code" ] || { echo "FAILED: $name exited $got, not $code"; cat "$WORK/$name.err"; exit 1; }
  python3 - "$WORK/$name.json" "$WORK/$name.err" "$check" <<'PY' || { echo "FAILED: $name"; exit 1; }
import json, os, sys
dump, err_file, check = sys.argv[1:]
# Strictly UTF-8, as any JSON reader may insist.
d = json.loads(open(dump, "rb").read().decode("utf-8")) if os.path.exists(dump) else None
err = open(err_file, "rb").read().decode("utf-8", "replace")
if not eval(check):
    sys.exit(f"the check {check} does not hold: err={err!r}, log={d and [l['text'] for l in d['log']]}")
PY
  echo "passed: $name"
}

run_case leading_setting 2 "" 'setting \xff 1\nframes 1' \
  "d is None and ':1: the key of \"setting\" must be UTF-8 text' in err"
run_case later_setting 2 "" 'frames 1\nsetting caf\xe9 1' \
  "d is None and ':2: the key of \"setting\" must be UTF-8 text' in err"
run_case message_then_dump 0 "" "$MENU\\nsend MenuLogic \\xff\\ndump $WORK/message_then_dump.json" \
  "{'level': 'error', 'text': 'message \"\ufffd\" to \"MenuLogic\": no component has it'} in d['log']"
run_case message_then_exit_dump 0 "--dump-on-exit $WORK/message_then_exit_dump.json" "$MENU\\nsend MenuLogic caf\\xe9 1" \
  "any(l['text'].startswith('message \"caf\ufffd\"') for l in d['log'])"
run_case photo_in_a_latin1_folder 0 "--photos $LATIN1" "$TO_THE_DRINK\\ntap Photo\\nexpect photos.count 1\\ndump $WORK/photo_in_a_latin1_folder.json" \
  "len(d['photos']) == 1 and d['photos'][0].startswith(os.path.dirname(dump) + '/caf\ufffd/Frostcup_')"
run_case expect_shows_a_latin1_path 1 "--photos $LATIN1" "$TO_THE_DRINK\\ntap Photo\\nexpect photos.last nothing" \
  "d is None and 'expect photos.last: expected nothing, got \"' + os.path.dirname(dump) + '/caf\ufffd/Frostcup_' in err"
# The photo itself keeps its folder's real name.
[ "$(find "$LATIN1" -name 'Frostcup_*.png' | wc -l)" -eq 2 ] || { echo "FAILED: no photos in the Latin-1 folder"; exit 1; }
echo "passed: the photos are in the Latin-1 folder"
