# The drink arrives finished in the drinking scene: the decorations it carries lie on it and no
# longer move, so a press on a fruit or the sticker drinks like any press on the drink.
# Alone, from the top folder: bash tests/play/finished_drink.sh build/frostcup assets (or ctest --test-dir build -R play.finished_drink)
source "$(dirname "$0")/lib.bash"

for press in Fruit Change_Sticker; do
play "press_on_${press}_drinks" <<SCRIPT
$TO_THE_DRINK
expect count.Fruit 1
expect object.Fruit.parent Glass1
down $press
wait 0.5
expect object.Drink_Sound.playing true
up
wait 0.2
expect object.Drink_Sound.playing false
SCRIPT
done
