# Photos on a disk that is full: on a filesystem of 64 KiB (a photo is about 100 KiB), no photo
# is kept, named, counted or flashed, no cut file is left, and the log names the file and says
# why. Then room is made and the next press saves a whole one. Needs to mount a filesystem (as
# root); skipped elsewhere. photo.sh shows the same with a file size limit, which needs nothing.
# Alone, from the top folder: bash tests/play/photo_full_disk.sh build/frostcup assets (or ctest --test-dir build -R play.photo_full_disk)
source "$(dirname "$0")/lib.bash"

DISK=$WORK/disk
mkdir -p "$DISK"
if ! mount -t tmpfs -o size=64k frostcup_full "$DISK" 2> /dev/null; then
  echo "skipped: cannot mount a small filesystem here"
  exit 77
fi
trap 'umount "$DISK" 2> /dev/null || true; rm -rf "$WORK"' EXIT
# Most of the room taken already, as on a real full disk.
head -c 40000 /dev/zero > "$DISK/filler"

play photo_on_a_full_disk --photos "$DISK" <<SCRIPT
$TO_THE_DRINK
tap Photo
expect photos.count 0
expect object.Photo_Flash.opacity 0
expect object.Photo_Sound.playing false
dump $WORK/full.json
SCRIPT
python3 - "$WORK/full.json" "$DISK" <<'PY'
import json, sys
d, disk = json.load(open(sys.argv[1])), sys.argv[2]
lines = [l for l in d["log"] if l["text"].startswith("photo")]
want = f"photo not saved: cannot write {disk}/."
if len(lines) != 1 or lines[0]["level"] != "error" or not lines[0]["text"].startswith(want) or "No space left on device" not in lines[0]["text"]:
    sys.exit(f"FAILED: the log says {lines}, not one error naming the file and the full disk")
print("passed: logged as", lines[0]["text"])
PY
[ "$(ls -A "$DISK")" = "filler" ] || { echo "FAILED: files left on the full disk:"; ls -la "$DISK"; exit 1; }

rm "$DISK/filler"
mount -o remount,size=4m "$DISK"
play photo_once_there_is_room --photos "$DISK" <<SCRIPT
$TO_THE_DRINK
tap Photo
expect photos.count 1
expect object.Photo_Flash.opacity 0.9 0.05
SCRIPT
photo=$(find "$DISK" -name 'Frostcup_*.png')
python3 - "$photo" <<'PY'
import sys
b = open(sys.argv[1], "rb").read()
if not (b.startswith(b"\x89PNG\r\n\x1a\n") and b.endswith(b"IEND\xaeB`\x82")):
    sys.exit(f"FAILED: {sys.argv[1]} is not a whole PNG ({len(b)} bytes)")
print(f"passed: a whole photo of {len(b)} bytes")
PY
