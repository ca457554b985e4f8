# A small scene of its own: an object moved by MoveHelperSplash arrives where its fields say.
# Its assets folder has no pictures, so no grown-ups' gate either.
# Alone, from the top folder: bash tests/play/splash_helpers.sh build/frostcup assets (or ctest --test-dir build -R play.splash_helpers)
source "$(dirname "$0")/lib.bash"
ASSETS="$(dirname "$0")/helpers_scene"

play mover_arrives --no-parental-gate <<'SCRIPT'
wait 0.2
expect object.Mover.world.0 -4 0.05
wait 1.6
expect object.Mover.world.0 2
expect object.Mover.world.1 3
expect object.Mover.world.2 9
expect object.Still.world.0 1
expect object.Still.world.1 1
SCRIPT
