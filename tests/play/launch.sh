# The launch: splash, sound switched on, main menu; later scenes opened directly; script errors.
# Alone, from the top folder: bash tests/play/launch.sh build/frostcup assets (or ctest --test-dir build -R play.launch)
source "$(dirname "$0")/lib.bash"

echo '{"sounds": 0, "RateUs": 0}' > "$SETTINGS"
play launch <<'SCRIPT'
expect scene Splash
expect scene.index 0
frames 1
# the splash switches sound on in its first frame, whatever was stored
expect setting.sounds 1
wait 2.9
expect scene Splash
wait 0.2
expect scene Main_Menu
expect scene.index 1
expect setting.sounds 1
expect setting.RateUs 0
expect setting.escbtn 0
SCRIPT

play later_scene_first --scene Scene3 <<'SCRIPT'
expect scene Scene3
expect scene.index 4
expect play.Glass_Shape 14
expect play.Cap_Shape 8
expect play.Flavour 1
expect play.Stra_Sel 1
expect play.FillAmount1 0
SCRIPT

expect_exit 1 failed_expect <<'SCRIPT'
# a wrong expectation names the line, the path and both values
expect scene.index 5
SCRIPT
grep -q "failed_expect.script:2: expect scene.index: expected 5, got 0" "$WORK/failed_expect.err"

expect_exit 2 bad_step <<'SCRIPT'
wait 1
jump high
SCRIPT
grep -q "bad_step.script:2: unknown step \"jump\"" "$WORK/bad_step.err"

expect_exit 2 unknown_scene --scene Nowhere < /dev/null
# A scene name mistyped is the player's mistake: the names to choose from, not "bad game data".
grep -q 'no scene named "Nowhere"; the scenes are Splash, Main_Menu, Scene1' "$WORK/unknown_scene.err"
if grep -q "bad game data" "$WORK/unknown_scene.err"; then echo "FAILED: a mistyped scene called bad game data"; exit 1; fi

# --help: the usage on the standard output, and a clean exit.
"$GAME" --help > "$WORK/help.out"
grep -q "^usage: frostcup \[--help\]" "$WORK/help.out"
echo "passed: help"
expect_exit 1 tap_missing <<'SCRIPT'
tap Nothing_Here
SCRIPT

# A folder given as the script is refused, not run as an empty script.
set +e
"$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --script "$WORK" 2> "$WORK/folder.err"
got=$?
set -e
[ "$got" -eq 2 ] || { echo "FAILED: a folder as the script exited $got"; exit 1; }
grep -q "cannot read script" "$WORK/folder.err" || { echo "FAILED: no message for a folder as the script"; exit 1; }
echo "passed: folder_as_script"

# A state path with a huge list index reads as nothing instead of aborting.
expect_exit 1 huge_index <<'SCRIPT'
expect objects.99999999999999999999 x
SCRIPT
