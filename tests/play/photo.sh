# The photo of the finished drink: the camera button writes a new PNG each time, named after the
# date and time, into the folder of the run, the desktop's pictures folder, or the preferences
# folder; a press during the flash takes none; a folder that cannot be written costs no crash.
# Alone, from the top folder: bash tests/play/photo.sh build/frostcup assets (or ctest --test-dir build -R play.photo)
source "$(dirname "$0")/lib.bash"

# is_photo FILE: a PNG of 1920 x 1080, by its signature and its header.
is_photo() {
  local head
  head=$(od -An -tu1 -N24 "$1" | tr -s ' \n' ' ')
  [ "$head" = " 137 80 78 71 13 10 26 10 0 0 0 13 73 72 68 82 0 0 7 128 0 0 4 56 " ] ||
    { echo "FAILED: $1 is no 1920 x 1080 PNG ($head)"; exit 1; }
}

# photos_in DIR: the photos there, one a line, by name.
photos_in() { find "$1" -maxdepth 1 -type f -name 'Frostcup_*.png' | sort; }

# expect_photos DIR N: N photos, named after a date and a time, each a PNG of the right size,
# and no half-written file left beside them.
expect_photos() {
  local dir=$1 n=$2 count
  count=$(photos_in "$dir" | wc -l)
  [ "$count" -eq "$n" ] || { echo "FAILED: $count photos in $dir, not $n"; ls -la "$dir"; exit 1; }
  photos_in "$dir" | while read -r f; do
    [[ "$(basename "$f")" =~ ^Frostcup_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}(_[0-9]+)?\.png$ ]] ||
      { echo "FAILED: photo named $f"; exit 1; }
    is_photo "$f"
  done
  [ -z "$(find "$dir" -maxdepth 1 -name '.*part*')" ] || { echo "FAILED: a half-written photo left in $dir"; exit 1; }
}

PHOTOS=$WORK/photos
play one_photo --photos "$PHOTOS" <<SCRIPT
$TO_THE_DRINK
expect object.Photo.active true
expect photos.count 0
tap Photo
expect object.Photo_Sound.playing true
expect object.Photo_Flash.opacity 0.9 0.05
expect photos.count 1
wait 0.5
expect object.Photo_Flash.opacity 0
dump $WORK/one.json
SCRIPT
expect_photos "$PHOTOS" 1
path=$(photos_in "$PHOTOS")
grep -qF "\"text\": \"photo saved: $path\"" "$WORK/one.json" || { echo "FAILED: no log line for $path"; exit 1; }
grep -qF "\"$path\"" <(sed -n '/"photos"/,/]/p' "$WORK/one.json") || { echo "FAILED: $path not in the dump's photos"; exit 1; }
echo "passed: the photo's path is in the log and the dump"

# Two photos a moment apart, in the same second as often as not: two files, the first kept. A
# press during the flash takes no photo.
play two_photos --photos "$PHOTOS" <<SCRIPT
$TO_THE_DRINK
tap Photo
wait 0.1
tap Photo
expect photos.count 1
wait 0.5
tap Photo
expect photos.count 2
SCRIPT
expect_photos "$PHOTOS" 3
[ "$(photos_in "$PHOTOS" | head -n 1)" = "$path" ] && cmp -s "$path" "$(photos_in "$PHOTOS" | sed -n 2p)" ||
  { echo "FAILED: the first photo was not kept as it was"; exit 1; }
echo "passed: every photo its own file"

# Without --photos: the desktop's pictures folder, from user-dirs.dirs or the environment, else
# a folder in the preferences folder.
home=$WORK/home
mkdir -p "$home/.config"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' > "$home/.config/user-dirs.dirs"
HOME=$home XDG_CONFIG_HOME= XDG_PICTURES_DIR= play pictures_from_user_dirs <<SCRIPT
$TO_THE_DRINK
tap Photo
SCRIPT
expect_photos "$home/Bilder" 1

HOME=$home XDG_CONFIG_HOME= XDG_PICTURES_DIR=$WORK/elsewhere play pictures_from_the_environment <<SCRIPT
$TO_THE_DRINK
tap Photo
SCRIPT
expect_photos "$WORK/elsewhere" 1

rm "$home/.config/user-dirs.dirs"
HOME=$home XDG_CONFIG_HOME= XDG_PICTURES_DIR= XDG_DATA_HOME= play preferences_folder <<SCRIPT
$TO_THE_DRINK
tap Photo
SCRIPT
expect_photos "$home/.local/share/Frostcup/frostcup/photos" 1

# A folder that cannot be made: no photo, a line in the log, and the game goes on.
touch "$WORK/a_file"
play folder_cannot_be_made --photos "$WORK/a_file/photos" <<SCRIPT
$TO_THE_DRINK
tap Photo
expect photos.count 0
expect log.has photo not saved: cannot make the folder $WORK/a_file/photos
# the foot of the drink, where no fruit can lie
down 960 175
expect object.Drink_Sound.playing true
SCRIPT

# A file size limit of 64 KiB (a photo is about 80 KiB), the way a full disk cuts a file: no
# photo is kept, named, counted or flashed, no cut file is left, and the log names the file.
cat > "$WORK/size_limit.script" <<SCRIPT
$TO_THE_DRINK
tap Photo
expect photos.count 0
expect object.Photo_Flash.opacity 0
expect object.Photo_Sound.playing false
SCRIPT
LIMITED=$WORK/limited
if ! (trap '' XFSZ; ulimit -f 64; exec "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --photos "$LIMITED" --log \
  --script "$WORK/size_limit.script") 2> "$WORK/size_limit.err"; then
  echo "FAILED: size_limit"; cat "$WORK/size_limit.err"; exit 1
fi
grep -qE "^\[error\] photo not saved: cannot write $LIMITED/\.[0-9]+_[0-9]+\.part\.png: File too large$" "$WORK/size_limit.err" ||
  { echo "FAILED: no error naming the cut file"; grep photo "$WORK/size_limit.err"; exit 1; }
[ -z "$(ls -A "$LIMITED")" ] || { echo "FAILED: files left in $LIMITED:"; ls -la "$LIMITED"; exit 1; }
echo "passed: a photo cut by a file size limit is no photo"
