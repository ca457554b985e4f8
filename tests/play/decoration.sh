# The decoration scene: Next once all three are chosen, one panel at a time, fruits at seeded
# spots and dragged inside the glass, one sticker on the holder, reset, Enable_Btn, and the
# pause panel's back, restart and home; then the pause panel of both decorated scenes.
# Alone, from the top folder: bash tests/play/decoration.sh build/frostcup assets (or ctest --test-dir build -R play.decoration)
source "$(dirname "$0")/lib.bash"

# A pick: the category button, then the item of its panel.
declare -A CATEGORY=([straw]=btn1 [fruit]=btn2 [sticker]=btn3)
declare -A ITEM=([straw]=Straw_Button_ [fruit]=Fruit_Button_ [sticker]=Sticker_Button_)
declare -A PANEL=([straw]=Show_Stra [fruit]=Show_Fruit [sticker]=Sticker)
pick() { printf 'tap %s\ntap %s%s\n' "${CATEGORY[$1]}" "${ITEM[$1]}" "$2"; }
# Decorates (pairs of kind and number), then opens the pause panel and waits until it is open.
decorated_and_paused() {
  echo "frames 1"
  while [ $# -gt 0 ]; do pick "$1" "$2"; shift 2; done
  printf 'wait 1.2\ntap Paused_Menu\nwait 1.05\nexpect object.P_Bg.scale.0 1\n'
}

# The world is 10 units high on the 1920 x 1080 screen, centred: 108 pixels a unit.
px() { python3 -c "print(round(960 + 108 * $1, 3), round(540 + 108 * $2, 3))"; }

# Any order: Next stays out through two choices and slides in 0.5 s after the third, over
# 0.5 s; choosing everything again afterwards starts no second slide.
for order in "straw fruit sticker" "sticker fruit straw" "fruit sticker straw"; do
  set -- $order
  play "next_after_$1_$2_$3" --scene Scen4 <<SCRIPT
frames 1
expect play.Stra_Sel 0
expect object.Next.world.0 11
$(pick "$1" 3)
$(pick "$2" 5)
wait 1.5
expect object.Next.world.0 11
expect object.Next.tweens 0
$(pick "$3" 7)
wait 0.45
expect object.Next.world.0 11
wait 0.3
expect object.Next.world.0 6.69 0.3
wait 0.3
expect object.Next.world.0 2.370442 0.001
expect object.Next.world.1 -1.1111 0.001
expect object.Next.tweens 0
$(pick straw 8)
$(pick fruit 1)
$(pick sticker 2)
expect object.Next.tweens 0
wait 1.2
expect object.Next.tweens 0
expect object.Next.world.0 2.370442 0.001
expect play.Stra_Sel 8
expect play.Fruits_Sel 1
expect play.Sticker_Sel 2
SCRIPT
done

play no_sticker_no_next --scene Scen4 <<SCRIPT
frames 1
$(pick straw 1)
$(pick fruit 1)
$(pick fruit 2)
wait 2
expect object.Next.world.0 11
expect object.Next.tweens 0
expect play.Sticker_Sel 0
SCRIPT

# Each panel switches all three category buttons off, so no second panel opens over it; any
# pick closes it and switches them on again.
{
  echo "frames 1"
  for kind in straw fruit sticker; do
    cat <<STEPS
tap ${CATEGORY[$kind]}
expect object.${PANEL[$kind]}.active true
$(for b in btn1 btn2 btn3; do echo "expect object.$b.button false"; done)
$(for other in straw fruit sticker; do [ "$other" = "$kind" ] || printf 'tap %s\nexpect object.%s.active false\n' "${CATEGORY[$other]}" "${PANEL[$other]}"; done)
wait 0.5
expect object.btn1.button false
tap ${ITEM[$kind]}4
expect object.${PANEL[$kind]}.active false
$(for b in btn1 btn2 btn3; do echo "expect object.$b.button true"; done)
STEPS
  done
} | play one_panel_at_a_time --scene Scen4

# Fruit 2 then 3: two fruits in the glass, the last number kept, the panel closed each time.
# Sticker 1 then 4: one sticker, on the holder, showing 4.
fruits_and_sticker() {
  cat <<SCRIPT
frames 1
$(pick fruit 2)
expect object.Show_Fruit.active false
expect count.Fruit 1
expect object.Fruit.sprite decor_fruit_2
$(pick fruit 3)
expect object.Show_Fruit.active false
expect count.Fruit 2
expect play.Fruits_Sel 3
$(pick sticker 1)
expect object.Change_Sticker.active true
$(pick sticker 4)
expect count.Change_Sticker 1
expect object.Change_Sticker.sprite decor_sticker_4
expect object.Change_Sticker.parent Canvas2
expect play.Sticker_Sel 4
dump $WORK/fruits_$1.json
SCRIPT
}
fruits_and_sticker a | play fruits_and_sticker --scene Scen4 --seed 7
fruits_and_sticker b | play fruits_same_seed --scene Scen4 --seed 7
fruits_and_sticker c | play fruits_other_seed --scene Scen4 --seed 8
python3 - "$WORK" <<'PY'
import json, sys
spots = {}
for run in "abc":
    d = json.load(open(f"{sys.argv[1]}/fruits_{run}.json"))
    fruits = [o for o in d["objects"] if o["name"] == "Fruit"]
    assert [f["sprite"] for f in fruits] == ["decor_fruit_2", "decor_fruit_3"], fruits
    for f in fruits:
        x, y = f["local"][:2]
        assert f["parent"] == "Glass1" and f["tag"] == "Move_Fruits", f
        assert -49 <= x <= 56 and -362 <= y <= -43, f"fruit at {x}, {y}: outside the glass"
    spots[run] = [tuple(f["local"]) for f in fruits]
assert spots["a"] == spots["b"], "the same seed must put the fruits on the same spots"
assert spots["a"] != spots["c"], "another seed must put the fruits elsewhere"
assert spots["a"][0] != spots["a"][1], "two picks must land on two spots"
print("passed: fruit spots")
PY

# A fruit follows the pointer inside the glass and stops at its edges; the cursor hides for
# the drag; grab and drop are heard.
play drag_a_fruit --scene Scen4 <<SCRIPT
frames 1
$(pick fruit 6)
expect cursor_visible true
down Fruit
expect cursor_visible false
expect object.Fruit_Grab_Sound.playing true
move $(px 0.2 -1.5)
expect object.Fruit.world.0 0.2 0.01
expect object.Fruit.world.1 -1.5 0.01
move $(px 2 1)
expect object.Fruit.world.0 0.63
expect object.Fruit.world.1 0.6735923
expect object.Fruit.world.2 0
move $(px 0 -5)
expect object.Fruit.world.0 0 0.01
expect object.Fruit.world.1 -3.44
move $(px -3 -1)
expect object.Fruit.world.0 -0.76
expect object.Fruit.world.1 -1 0.01
expect cursor_visible false
up
expect cursor_visible true
expect object.Fruit_Drop_Sound.playing true
expect object.Fruit.world.0 -0.76
# between presses the pointer moves nothing
move $(px 0 0)
expect object.Fruit.world.0 -0.76
SCRIPT

# Reset with nothing placed only puts the two decorations back in drawing order; with three
# fruits it clears them all, and leaves the choices, Next and an open panel as they were.
play reset_with_none --scene Scen4 <<'SCRIPT'
frames 1
tap Reset
expect object.Change_Sticker.order 0
expect object.Change_Stra.order 0
expect count.Fruit 0
expect play.Stra_Sel 0
SCRIPT

play reset_with_three --scene Scen4 <<SCRIPT
frames 1
$(pick straw 2)
$(pick sticker 3)
$(for n in 1 2 3; do pick fruit $n; done)
expect object.Glass1.children 3
wait 1.2
expect object.Next.world.0 2.370442 0.001
tap btn1
tap Reset
frames 1
expect count.Fruit 0
expect object.Glass1.children 0
expect object.Change_Sticker.order 0
expect object.Change_Stra.order 0
expect object.Show_Stra.active true
expect object.Next.world.0 2.370442 0.001
expect play.Stra_Sel 2
expect play.Fruits_Sel 3
expect play.Sticker_Sel 3
SCRIPT

play enable_btn_with_nothing_chosen --scene Scen4 <<'SCRIPT'
frames 1
send Scene4 Enable_Btn
expect object.Next.active true
expect object.Reset_icon.active true
expect object.Paused_Menu.active true
wait 2.9
expect object.Next.world.0 11
wait 0.65
expect object.Next.world.0 2.370442 0.001
expect play.Stra_Sel 0
SCRIPT

# Restart on the pause panel does not reload: after 1 s the panel closes and the placed
# fruits go; the choices, the straw, the sticker and Next stay.
play pause_restart_keeps_the_choices --scene Scen4 <<SCRIPT
$(decorated_and_paused straw 5 fruit 1 fruit 4 sticker 6)
tap P_Restart
wait 0.9
expect object.P_Bg.scale.0 1
expect count.Fruit 2
wait 0.7
expect scene Scen4
expect object.P_Bg.scale.0 0
expect object.Paused_Menu.button true
expect object.P_Resume_X.button false
expect count.Fruit 0
expect play.Stra_Sel 5
expect play.Fruits_Sel 4
expect play.Sticker_Sel 6
expect object.Stra.sprite decor_straw_5
expect object.Change_Sticker.sprite decor_sticker_6
expect object.Next.world.0 2.370442 0.001
expect count.Canvas2 1
SCRIPT

# Back on the pause panel: the glass and the straw go at once, "Scene3" comes 1 s later with
# the earlier choices kept and nothing of this visit's decorations; a new visit starts clear.
play pause_back_to_the_flavour --scene Scen4 <<SCRIPT
$(decorated_and_paused straw 5 fruit 2 sticker 6)
tap P_Back
expect count.Glass 0
expect count.Change_Stra 0
expect count.Stra 0
expect count.Fruit 1
wait 0.9
expect scene Scen4
wait 0.15
expect scene Scene3
expect play.Glass_Shape 14
expect play.Cap_Shape 8
expect play.Flavour 1
expect count.Canvas2 0
expect count.Change_Sticker 0
expect count.Fruit 0
key_down back
frames 1
key_up back
frames 1
expect scene Scen4
expect count.Canvas2 1
expect object.Change_Sticker.active false
expect object.Glass1.children 0
expect play.Stra_Sel 0
expect play.Sticker_Sel 0
SCRIPT

# Home on the pause panel: the menu after 1 s, and on no frame of the menu anything of the
# drink; the next visit has one holder and no sticker.
{
  cat <<SCRIPT
$(decorated_and_paused fruit 2 sticker 6)
tap P_Home
expect log.has Go to the Home Screen (MainMenu)
wait 0.9
SCRIPT
  for f in $(seq 1 15); do printf 'frames 1\ndump %s/home_%02d.json\n' "$WORK" "$f"; done
  cat <<'SCRIPT'
expect scene Main_Menu
expect count.Canvas2 0
load Scen4
frames 2
expect count.Canvas2 1
expect object.Change_Sticker.active false
expect object.Glass1.children 0
SCRIPT
} | play pause_home_to_the_menu --scene Scen4
python3 "$(dirname "$0")/nothing_of_the_drink.py" "$WORK"/home_*.json

# The pause panel of both decorated scenes: it opens over the step, takes the taps meant for
# the step beneath it, switches sound and visits the store, and closes again (without the
# grown-ups' gate, which has play-throughs of its own).
while read -r scene scale open_wait under_x under_y panel_check; do
  play "pause_panel_in_$scene" --scene "$scene" --no-parental-gate <<SCRIPT
frames 1
tap Paused_Menu
expect object.Paused_Menu.button false
expect object.P_Resume_X.button true
wait $open_wait
expect object.P_Bg.scale.0 $scale
down $under_x $under_y
up
expect $panel_check
tap P_Sound_Off
expect volume 0
expect setting.sounds 0
tap P_Sound_On
expect volume 1
expect setting.sounds 1
tap P_Store
expect setting.RateUs 1
expect opened.count 1
tap P_Resume_X
wait 0.55
expect object.P_Bg.scale.0 0
expect object.Paused_Menu.button true
expect object.P_Resume_X.button false
expect scene $scene
SCRIPT
done <<'ROWS'
Scen4  1   1.05 170 820 object.Show_Stra.active false
Scene5 1.2 0.55 960 450 object.Drink_Sound.playing false
ROWS
