# The drinking scene: the text moving in and pulsing, drinking on press and off on a release
# anywhere, the animation going on where it paused, the sound never restarted while held, the
# three controls brought in once, replay and home to the menu with nothing of the drink left,
# and rate opening the store page with the scene left as it was.
# Alone, from the top folder: bash tests/play/drinking.sh build/frostcup assets (or ctest --test-dir build -R play.drinking)
source "$(dirname "$0")/lib.bash"
HERE=$(dirname "$0")

fill_of() { python3 -c "import json,sys; print(next(o['fill'] for o in json.load(open(sys.argv[1]))['objects'] if o['name'] == 'Flavours'))" "$1"; }

play first_drink_brings_the_controls --scene Scene5 <<'SCRIPT'
frames 1
expect object.Stra.sprite decor_straw_1
expect object.Flavours.parent Panel_g2
expect object.Flavours.scale.0 1
expect object.Replay.world.0 -11
wait 0.8
expect object.Text1.world.0 -0.1107354 0.001
expect object.Text1.world.1 3.14 0.001
# the pulse runs on without end
expect object.Text1.tweens 1
down Drink
expect object.Drink_Sound.playing true
wait 1.5
expect object.Text1.world.1 5.14 0.001
expect object.Replay.world.0 -2.43079 0.001
expect object.Replay.world.1 0.4934151 0.001
expect object.Home.world.0 -2.43079 0.001
expect object.Home.world.1 -1.156582 0.001
expect object.Rate.world.0 -2.43079 0.001
expect object.Rate.world.1 -2.655905 0.001
# a release far from the drink ends the drinking too
move 100 1000
up
expect object.Drink_Sound.playing false
wait 1
down Drink
expect object.Drink_Sound.playing true
expect object.Replay.tweens 0
expect object.Home.tweens 0
expect object.Rate.tweens 0
expect object.Text1.tweens 2
up
SCRIPT

# Released, the level stays where it was; pressed again, it goes on from there. Held past its
# end, the drinking sound is not started again; the next press starts it.
{
  cat <<SCRIPT
frames 1
down Drink
wait 2
up
dump $WORK/drink_a.json
wait 1
dump $WORK/drink_b.json
down Drink
frames 6
dump $WORK/drink_c.json
wait 2.5
expect object.Drink_Sound.playing false
up
down Drink
expect object.Drink_Sound.playing true
# to the last sip, the glass of 14 empty at the foot of its slush: the happy burst
wait 2.6
expect object.Flavours.fill 0.267 0.001
expect object.Particle_1.emitting true
up
SCRIPT
} | play drink_in_sips --scene Scene5
python3 - "$(fill_of "$WORK/drink_a.json")" "$(fill_of "$WORK/drink_b.json")" "$(fill_of "$WORK/drink_c.json")" <<'PY'
import sys
a, b, c = map(float, sys.argv[1:])
assert a < 0.85, f"two seconds of drinking left the level at {a}"
assert a == b, f"the level moved from {a} to {b} while nobody drank"
assert a - 0.05 < c < a, f"the next sip went from {a} to {c}, not on from where it paused"
print("passed: sips go on where they paused")
PY

# From a decorated drink: replay and home (pressed once, twice, or one after the other) reach
# the menu 1 s after the first press, and on no frame there is anything of the drink left;
# the menu then plays on.
while read -r first second; do
  {
    cat <<'SCRIPT'
frames 1
tap btn1
tap Straw_Button_4
tap btn2
tap Fruit_Button_2
tap btn3
tap Sticker_Button_5
wait 1.2
tap Next
wait 0.6
expect scene Scene5
frames 1
expect count.Canvas2 1
expect object.Change_Sticker.sprite decor_sticker_5
expect object.Stra.sprite decor_straw_4
expect object.Fruit.sprite decor_fruit_2
down Drink
wait 0.5
up
wait 1.2
SCRIPT
    printf 'tap %s\nwait 0.4\ntap %s\nwait 0.45\nexpect scene Scene5\nexpect count.Canvas2 1\n' "$first" "$second"
    for f in $(seq 1 12); do printf 'frames 1\ndump %s/%s_%s_%02d.json\n' "$WORK" "$first" "$second" "$f"; done
    cat <<'SCRIPT'
expect scene Main_Menu
wait 2
expect scene Main_Menu
tap Play
wait 1.1
expect scene Scene1
SCRIPT
  } | play "drink_then_${first}_${second}" --scene Scen4
  python3 "$HERE/nothing_of_the_drink.py" "$WORK/${first}_${second}"_*.json
done <<'ROWS'
Replay Home
Home Home
Replay Replay
ROWS

# Rate: the store page 1 s after each press, nothing stored, the scene left as it was.
# Without the grown-ups' gate, so that the address reaches the device when the game asks.
play rate_opens_the_store_page --scene Scen4 --no-parental-gate <<'SCRIPT'
frames 1
tap btn3
tap Sticker_Button_2
tap btn1
tap Straw_Button_1
tap btn2
tap Fruit_Button_1
wait 1.2
tap Next
wait 0.6
down Drink
up
wait 1.5
tap Rate
wait 0.5
tap Rate
wait 0.45
expect opened.count 0
wait 0.1
expect opened.count 1
expect opened.last https://play.google.com/store/apps/details?id=org.frostcup.slush
wait 0.5
expect opened.count 2
wait 2
expect scene Scene5
expect setting.RateUs 0
expect count.Canvas2 1
expect object.Change_Sticker.sprite decor_sticker_2
expect object.Rate.world.0 -2.43079 0.001
SCRIPT

# A glass already squashed to -300 in y before the first drink keeps the controls out.
STAGE=$WORK/assets
mkdir -p "$STAGE"
cp -r "$ASSETS"/{art,sound,font} "$STAGE/"  # copied: a link out of the assets folder is not followed
cp -r "$ASSETS/scenes" "$STAGE/"
python3 - "$STAGE/scenes/Scene5.json" <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
glass = '{"name": "Glass1", "components"'
assert glass in text
open(path, "w").write(text.replace(glass, '{"name": "Glass1", "scale": [1, -300, 1], "components"'))
PY
play squashed_glass_keeps_the_controls_out --assets "$STAGE" --scene Scene5 <<'SCRIPT'
frames 2
down Drink
expect object.Drink_Sound.playing true
wait 1.5
up
expect object.Replay.world.0 -11
expect object.Home.world.0 -11
expect object.Rate.world.0 -11
SCRIPT
