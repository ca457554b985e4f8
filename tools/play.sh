#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target frostcup
exec ./build/frostcup "$@"
