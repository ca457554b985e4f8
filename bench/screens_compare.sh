#!/usr/bin/env bash
# Headless screenshots of every scene (and panels and animations on the way) taken by two
# builds of the game, compared pixel by pixel.
# Usage: bash bench/screens_compare.sh BEFORE_BINARY AFTER_BINARY [TOLERANCE] [KEEP_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
before=$1
after=$2
tolerance=${3:-0}
work=${4:-$(mktemp -d)}
mkdir -p "$work"
cmake --build build --target picture_compare > /dev/null
for side in before after; do
  mkdir -p "$work/$side"
  # The play-through with a screenshot after each of its steps.
  awk -v dir="$work/$side" '{ print } /^(wait|tap|up|down)/ { n++; printf "screenshot %s/%03d.png\n", dir, n }' \
    bench/play_through.script > "$work/$side.script"
  binary=$before
  [ "$side" = after ] && binary=$after
  rm -f "$work/$side.json"
  SDL_AUDIODRIVER=dummy "$binary" --headless --settings "$work/$side.json" --script "$work/$side.script"
done
./build/bench/picture_compare "$work/before" "$work/after" "$tolerance"
