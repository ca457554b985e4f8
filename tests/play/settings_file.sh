# Without --settings a headless run keeps the stored settings where the window keeps them: in the
# game's folder of the user's data, so what one run writes the next one reads.
# Alone, from the top folder: bash tests/play/settings_file.sh build/frostcup assets (or ctest --test-dir build -R play.settings_file)
source "$(dirname "$0")/lib.bash"

export XDG_DATA_HOME=$WORK/data
STORED=$XDG_DATA_HOME/Frostcup/frostcup/settings.json
mkdir -p "$(dirname "$STORED")"
echo '{"sounds": 0, "RateUs": 7}' > "$STORED"
cat > "$WORK/first.script" <<'SCRIPT'
expect setting.RateUs 7
frames 1
# the splash switches sound on in its first frame and writes it down
expect setting.sounds 1
SCRIPT
"$GAME" --headless --assets "$ASSETS" --script "$WORK/first.script"
grep -q '"sounds": 1' "$STORED" || { echo "FAILED: the run did not write $STORED"; cat "$STORED"; exit 1; }
echo "passed: a headless run without --settings reads and writes $STORED"
