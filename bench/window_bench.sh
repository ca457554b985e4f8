#!/usr/bin/env bash
# The window benchmark under a virtual display with software GL: the game's scripted
# play-through beside bare SDL2 loops drawing the same textures, as ratios in one run.
# Usage: bash bench/window_bench.sh [--rounds N] [--game NAME=BINARY ...] [--keep DIR]
# Takes about 100 s a round.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run > /dev/null || { echo "window_bench: needs xvfb-run (apt-get install xvfb)"; exit 2; }
cmake -S . -B build -G Ninja > /dev/null
cmake --build build --target frostcup bare_window present_stamps > /dev/null
exec xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" python3 bench/window_bench.py --build build "$@"
