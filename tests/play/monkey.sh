# The monkey over the whole game finds nothing; where there is something to find, it says so
# with the seed and leaves a script that replays it. And the faults it found, played by hand.
# Alone, from the top folder: bash tests/play/monkey.sh build/frostcup assets (or ctest --test-dir build -R play.monkey)
source "$(dirname "$0")/lib.bash"
GAME=$(realpath "$GAME")
ASSETS=$(realpath "$ASSETS")

# play_clean NAME [options] < script: plays it, and no error line may come in the whole run.
play_clean() {
  local name=$1; shift
  { cat; echo "dump $WORK/$name.json"; } | play "$name" "$@"
  python3 - "$WORK/$name.json" <<'PY' || { echo "FAILED: $name: error lines"; exit 1; }
import json, sys
errors = [l["text"] for l in json.load(open(sys.argv[1]))["log"] if l["level"] == "error"]
if errors:
    print("\n".join(errors))
sys.exit(1 if errors else 0)
PY
}

# Back on the pause panel, resume, and pause again before the previous scene comes: the pause
# button leaves with the panel, so nothing reaches for the panel after it has gone.
play_clean back_resume_pause --scene Scene2 <<SCRIPT
frames 1
tap Paused_Menu
wait 1.1
tap P_Back
tap P_Resume_X
wait 0.3
down 1790 950
up
wait 1
expect scene Scene1
SCRIPT

# In the decoration scene a leave from the panel locks it: back, then resume and Reset, must
# not reach for the glass and straw that back has taken away; nor may back be pressed while
# a restart closes the panel.
play_clean decoration_back_resume_reset --scene Scen4 <<SCRIPT
frames 2
tap Paused_Menu
wait 1.1
tap P_Back
down 1405 805
up
wait 0.6
down 170 130
up
wait 1
expect scene Scene3
SCRIPT
play_clean decoration_restart_then_back --scene Scen4 <<SCRIPT
frames 2
tap Paused_Menu
wait 1.1
tap P_Restart
wait 1.05
down 960 580
up
wait 0.6
down 170 130
up
wait 1.2
expect scene Scen4
tap Paused_Menu
wait 1.1
expect object.P_Back.button true
SCRIPT

# A fruit chosen in the decoration scene can still be dragged in the drinking scene, where
# the decoration scene's sounds are gone.
play_clean fruit_in_drinking_scene --scene Scen4 <<SCRIPT
frames 2
tap btn1
wait 0.6
tap Straw_Button_1
wait 0.5
tap btn2
wait 0.6
tap Fruit_Button_1
wait 0.5
tap btn3
wait 0.6
tap Sticker_Button_1
wait 2
tap Next
wait 1.5
expect scene Scene5
down Fruit
move 900 500
up
SCRIPT

# The whole game, a few thousand events: nothing found, no script left behind.
cd "$WORK"
"$GAME" --headless --assets "$ASSETS" --monkey 3000 --seed 11 > monkey.out
grep -q "^monkey: no error lines, no stuck scene, no memory growth$" monkey.out || { echo "FAILED: monkey"; cat monkey.out; exit 1; }
[ ! -e monkey-11.script ] || { echo "FAILED: a script was left after a clean run"; exit 1; }
echo "passed: monkey_over_the_game ($(head -1 monkey.out))"

# A scene whose pause button reaches for a panel that is not there: found, with the seed, and
# the script replays the same error line.
STAGE=$WORK/assets
mkdir -p "$STAGE/scenes/parts"
cp -r "$ASSETS"/{art,sound,font} "$STAGE/"  # copied: a link out of the assets folder is not followed
cp "$ASSETS/scenes/parts/"{camera,parental_gate}.json "$STAGE/scenes/parts/"
echo '[{"name": "Broken", "file": "broken.json"}]' > "$STAGE/scenes/build.json"
cat > "$STAGE/scenes/broken.json" <<'JSON'
{"objects": [{"include": "parts/camera.json"},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "P_Pause", "components": [{"type": "Paused_Menu1"}]},
    {"name": "Paused_Menu", "position": [960, 540], "components": [{"type": "Collider2D", "size": [900, 900]},
      {"type": "SpriteButton", "target": "P_Pause", "message_click": "Paused_Fun"}]}]}]}
JSON
set +e
"$GAME" --headless --assets "$STAGE" --no-parental-gate --monkey 200 --seed 4 --monkey-script found.script 2> found.err
code=$?
set -e
[ "$code" = 1 ] || { echo "FAILED: the monkey exited $code on a broken scene"; cat found.err; exit 1; }
grep -q '^monkey: error in event [0-9]* (Broken), [0-9]* times: Paused_Menu1.Paused_Fun on "P_Pause": missing object "P_Bg"$' found.err ||
  { echo "FAILED: the error line was not reported"; cat found.err; exit 1; }
grep -q '^monkey: FAILED with seed 4; the events are in found.script$' found.err || { echo "FAILED: no seed"; cat found.err; exit 1; }
# The command it prints replays it as it was played: the same assets, the gate still off.
replay=$(sed -n 's/^monkey: replay: frostcup //p' found.err)
case "$replay" in *"--assets $STAGE "*"--no-parental-gate"*|*"--no-parental-gate"*"--assets $STAGE "*) ;;
  *) echo "FAILED: the replay command leaves options out: $replay"; exit 1 ;; esac
replay=${replay/NEW_FILE/$WORK/fresh.json}
eval "\"\$GAME\" ${replay/NEW_FOLDER/$WORK/replay_photos}" 2> replay.err
grep -q 'missing object "P_Bg"' replay.err || { echo "FAILED: the script did not replay the error"; exit 1; }
echo "passed: monkey_finds_and_replays"
