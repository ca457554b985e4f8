#!/usr/bin/env bash
# Takes a screenshot of the real window under Xvfb: the main menu, 4 s after launch.
# Usage: bash tools/window_screenshot.sh [OUT.png]   (default docs/screenshots/window_menu.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/window_menu.png}
bash tools/setup.sh
command -v import > /dev/null || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq imagemagick; }
cmake -S . -B build -G Ninja > /dev/null
cmake --build build --target frostcup > /dev/null
work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number on fd 3, so a display already in use
# (another session, a test under way) is left alone.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.err"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
SDL_AUDIODRIVER=dummy ./build/frostcup --settings "$work/settings.json" --quit-after 6 &
game=$!
sleep 4.5
import -window root "$out"
wait $game
echo "wrote $out"
