#!/usr/bin/env bash
# Takes the README's screenshots with a scripted headless run: splash, main menu, the pointing
# hand of an idle glass step, both play steps with a glass and a cap chosen, the slush machine
# with a flavour chosen, the glass half filled and the moment it is full, the decoration with
# its fruit panel open and then with a straw, two fruits and a sticker, and the drink half
# drunk. Writes docs/screenshots/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja > /dev/null
cmake --build build --target frostcup > /dev/null
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/shots.script" <<SCRIPT
wait 1.5
screenshot $out/splash.png
wait 1.7
expect scene Main_Menu
wait 1
screenshot $out/main_menu.png
tap Play
wait 1.2
expect scene Scene1
wait 5.5
screenshot $out/hint_hand.png
tap Glass_Button_6
wait 1.6
screenshot $out/glass_step.png
tap Next
wait 0.5
expect scene Scene2
wait 2.3
tap Cap_Button_5
wait 1.8
screenshot $out/cap_step.png
tap Next
expect scene Scene3
wait 0.5
tap Flavour_Button_3
wait 2.6
screenshot $out/flavour_machine.png
down Liver3
wait 4.5
screenshot $out/filling.png
wait 4.5
screenshot $out/full_glass.png
wait 0.5
up
wait 1
tap Next
wait 5
expect scene Scen4
tap btn1
wait 0.6
tap Straw_Button_4
wait 0.6
tap btn2
wait 0.8
screenshot $out/decoration_panel.png
tap Fruit_Button_1
wait 0.6
tap btn2
wait 0.6
tap Fruit_Button_5
wait 0.6
tap btn3
wait 0.6
tap Sticker_Button_2
wait 1.5
# the strawberry, dragged out from behind the sticker
down Fruit
move 911 270
up
wait 0.3
screenshot $out/decoration.png
tap Next
wait 2
expect scene Scene5
down Drink
wait 3
up
wait 1.5
screenshot $out/drinking.png
tap Paused_Menu
wait 0.8
screenshot $out/pause_panel.png
SCRIPT
./build/frostcup --headless --settings "$work/settings.json" --script "$work/shots.script"
echo "wrote $out/splash.png $out/main_menu.png $out/hint_hand.png $out/glass_step.png $out/cap_step.png $out/flavour_machine.png $out/filling.png $out/full_glass.png"
echo "wrote $out/decoration_panel.png $out/decoration.png $out/drinking.png $out/pause_panel.png"

# The grown-ups' gate over the menu, as the more-games button brings it up, a first digit typed.
cat > "$work/gate.script" <<SCRIPT
wait 4.2
tap More
wait 1.4
expect gate.open true
tap Gate_Key_2
screenshot $out/parental_gate.png
SCRIPT
./build/frostcup --headless --settings "$work/gate_settings.json" --script "$work/gate.script"
echo "wrote $out/parental_gate.png"
