# The finished drink looks the same, layer for layer, in the decoration step, in the drinking
# step and in its photo: the glass, the slush, the cap, the straw, the fruit and the sticker,
# also after Reset has put the sticker's drawing order back to 0. The sparkles and the snow are
# stopped and let die first, so that only the drink is compared, and a touch beside the drink
# sends the pointing hand of the hints away.
# Alone, from the top folder: bash tests/play/drink_area.sh build/frostcup assets (or ctest --test-dir build -R play.drink_area)
source "$(dirname "$0")/lib.bash"
HERE=$(dirname "$0")

# glass, sticker: the heart on the tall glass, the bunny on the jar behind the straw
for case in "1 2" "5 4"; do
  set -- $case
  glass=$1 sticker=$2
  photos=$WORK/photos_$glass
  script=$(sed "s/Glass_Button_12/Glass_Button_$glass/; s/Sticker_Button_2/Sticker_Button_$sticker/" <<< "$TO_THE_DRINK")
  play "drink_area_glass_${glass}_sticker_${sticker}" --photos "$photos" <<SCRIPT
$(sed -n '1,/^tap Sticker_Button_/p' <<< "$script")
wait 1.2
tap Reset
wait 0.3
tap btn2
wait 0.8
tap Fruit_Button_5
wait 0.8
send Particle_Star2 Stop
send Particle_snow Stop
send Particle_1 Stop
wait 10
down 1700 250
up
screenshot $WORK/decoration.png
tap Next
wait 0.7
expect scene Scene5
send Particle_snow Stop
wait 10
down 1700 250
up
screenshot $WORK/drinking.png
tap Photo
wait 0.5
dump $WORK/photo.json
SCRIPT
  python3 "$HERE/drink_area.py" 815 250 1090 880 "$WORK/decoration.png" "$WORK/drinking.png" "$photos"/Frostcup_*.png "$WORK/photo.json"
done
