# From launch: the splash, the menu, and a whole drink (glass, cap, flavour and pour,
# decoration, drinking) back to the menu, with the play state checked at every step; then a
# second drink of other choices in the same run that shows nothing of the first, and the
# stored settings at the end. Once for each way of filling the glass.
# Alone, from the top folder: bash tests/play/whole_drink.sh build/frostcup assets (or ctest --test-dir build -R play.whole_drink)
source "$(dirname "$0")/lib.bash"
HERE=$(dirname "$0")

# One drink from the menu back to the menu: glass cap flavour straw fruit1 fruit2 sticker tag.
drink() {
  local glass=$1 cap=$2 flavour=$3 straw=$4 fruit1=$5 fruit2=$6 sticker=$7 tag=$8
  cat <<SCRIPT
expect scene Main_Menu
dump $WORK/$tag-menu.json
tap Play
expect play.Check_Canvas 1
wait 3.4
expect scene Scene1
expect play.Glass_Shape 0
dump $WORK/$tag-Scene1.json
tap Glass_Button_$glass
expect play.Glass_Shape $glass
wait 1.6
tap Next
wait 2.8
expect scene Scene2
expect play.Cap_Shape 0
expect object.Glass.sprite glass_$glass
dump $WORK/$tag-Scene2.json
tap Cap_Button_$cap
expect play.Cap_Shape $cap
wait 1.8
tap Next
wait 2.2
expect scene Scene3
expect play.FillAmount1 0
expect play.Glass_Shape $glass
dump $WORK/$tag-Scene3.json
tap Flavour_Button_$flavour
expect play.Flavour $flavour
wait 3
down Liver$flavour
wait 9
up
expect $FULL
expect play.b_isPartical_start false
wait 1
tap Next
wait 5
expect scene Scen4
expect count.Canvas2 1
expect count.Fruit 0
expect object.Change_Sticker.active false
dump $WORK/$tag-Scen4.json
expect object.Glass.sprite glass_$glass
expect object.Cap.sprite cap_$cap
expect play.Stra_Sel 0
expect play.Fruits_Sel 0
expect play.Sticker_Sel 0
tap btn1
wait 0.6
tap Straw_Button_$straw
expect play.Stra_Sel $straw
wait 0.6
tap btn2
wait 0.6
tap Fruit_Button_$fruit1
wait 0.6
tap btn2
wait 0.6
tap Fruit_Button_$fruit2
expect play.Fruits_Sel $fruit2
expect count.Fruit 2
wait 0.6
tap btn3
wait 0.6
tap Sticker_Button_$sticker
expect play.Sticker_Sel $sticker
wait 1.5
tap Next
wait 2
expect scene Scene5
expect count.Canvas2 1
expect object.Stra.sprite decor_straw_$straw
expect object.Glass1.sprite glass_$glass
expect object.Cap.sprite cap_$cap
expect object.Change_Sticker.parent Canvas2
dump $WORK/$tag-Scene5.json
down Drink
wait 8
up
expect object.Home.world.0 -2.43079 0.001
wait 2
tap Home
wait 1.1
expect scene Main_Menu
expect count.Canvas2 0
SCRIPT
}

# The decorated drink in the drinking scene is this drink's and nothing else: its straw, its
# two fruits, its one sticker, in its flavour's colour.
check_drink() {
  python3 - "$@" <<'PY'
import json, sys
path, straw, fruits, sticker = sys.argv[1], sys.argv[2], sys.argv[3].split(), sys.argv[4]
objects = json.load(open(path))["objects"]
def shown(prefix):
    return sorted(o["sprite"] for o in objects if o["active"] and o.get("sprite", "").startswith(prefix))
assert shown("decor_straw_") == ["decor_straw_" + straw], shown("decor_straw_")
assert shown("decor_fruit_") == sorted("decor_fruit_" + f for f in fruits), shown("decor_fruit_")
assert shown("decor_sticker_") == ["decor_sticker_" + sticker], shown("decor_sticker_")
assert sum(o["name"] == "Canvas2" for o in objects) == 1, "one holder"
print(f"passed: {path} shows its own drink only")
PY
}

# Each filling measures the pour its own way: frames in the play state, drops in the level.
while read -r filling FULL; do
  rm -f "$SETTINGS"
  {
    cat <<'SCRIPT'
frames 1
expect scene.index 0
wait 3.5
expect setting.sounds 1
SCRIPT
    drink 6 5 3 2 3 5 4 first
    echo "wait 1"
    drink 2 3 8 7 4 1 8 second
    # The third menu of the run offers the rating; later. Then sound off on the menu: it must
    # be stored, and nothing else of the run may be.
    cat <<'SCRIPT'
wait 1
expect object.RateUs.active true
tap RateUs_Later
wait 0.5
expect object.RateUs.active false
tap Sound
expect volume 0
expect setting.sounds 0
expect setting.RateUs 0
expect setting.escbtn 0
expect setting.pause 0
SCRIPT
  } | play "whole_drink_twice_${filling}_filling" --filling "$filling"
  python3 -c "import json,sys; o=[o for o in json.load(open(sys.argv[1]))['objects'] if o['name'] == 'Stra']; assert o[0]['sprite'] == '', o" \
    "$WORK/second-Scen4.json"
  check_drink "$WORK/first-Scene5.json" 2 "3 5" 4
  check_drink "$WORK/second-Scene5.json" 7 "4 1" 8
  for scene in menu Scene1 Scene2 Scene3; do
    python3 "$HERE/nothing_of_the_drink.py" --scene "$([ $scene = menu ] && echo Main_Menu || echo $scene)" "$WORK/second-$scene.json"
  done
  python3 - "$SETTINGS" <<'PY'
import json, sys
stored = json.load(open(sys.argv[1]))
assert stored.get("sounds") == 0, stored
assert all(stored.get(k, 0) == 0 for k in ("RateUs", "escbtn", "pause")), stored
print(f"passed: stored settings {stored}")
PY
done <<'ROWS'
frames    play.FillAmount1 1 0.1
particles object.Flavour.scale.1 1
ROWS
