# The game killed with SIGKILL while it takes photo after photo, many times: every photo that
# carries a photo's name is a whole PNG, and the hidden half-written ones a kill leaves are gone
# once the game starts again.
# Alone, from the top folder: bash tests/play/photo_kill.sh build/frostcup assets (or ctest --test-dir build -R play.photo_kill)
source "$(dirname "$0")/lib.bash"
PHOTOS=$WORK/photos
mkdir -p "$PHOTOS"
SHOTS=40
{
  echo "$TO_THE_DRINK"
  for _ in $(seq 1 $SHOTS); do printf 'tap Photo\nwait 0.45\n'; done
} > "$WORK/photos.script"

# whole_photos: every named photo starts as a PNG and ends with its last chunk.
whole_photos() {
  python3 - "$PHOTOS" <<'PY'
import pathlib, sys
for p in pathlib.Path(sys.argv[1]).glob("Frostcup_*.png"):
    b = p.read_bytes()
    if not (b.startswith(b"\x89PNG\r\n\x1a\n") and b.endswith(b"IEND\xaeB`\x82")):
        sys.exit(f"FAILED: {p} is named as a photo but is not whole ({len(b)} bytes)")
PY
}
parts() { find "$PHOTOS" -maxdepth 1 -name '.*.part.png' 2> /dev/null | wc -l; }

kills=0
between=0
left=0
for run in $(seq 1 40); do
  rm -f "$SETTINGS"
  before=$(find "$PHOTOS" -maxdepth 1 -name 'Frostcup_*.png' 2> /dev/null | wc -l)
  "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --photos "$PHOTOS" --script "$WORK/photos.script" > /dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf %02d $((RANDOM % 90 + 10)))"
  kill -KILL "$pid" 2> /dev/null && kills=$((kills + 1))
  wait "$pid" 2> /dev/null || true
  whole_photos
  taken=$(( $(find "$PHOTOS" -maxdepth 1 -name 'Frostcup_*.png' 2> /dev/null | wc -l) - before ))
  [ "$taken" -gt 0 ] && [ "$taken" -lt "$SHOTS" ] && between=$((between + 1))
  left=$((left + $(parts)))
done
[ "$between" -ge 20 ] || { echo "FAILED: only $between of $kills kills came while photos were being taken"; exit 1; }
stale=$(parts)
play start_again --photos "$PHOTOS" <<'SCRIPT'
frames 1
SCRIPT
[ "$(parts)" -eq 0 ] || { echo "FAILED: half-written photos left after the start:"; ls -la "$PHOTOS"; exit 1; }
echo "passed: $kills kills, $between while photos were being taken, $(find "$PHOTOS" -name 'Frostcup_*.png' | wc -l) photos all whole;" \
  "$left half-written files found after kills ($stale at the end), none after the next start"
