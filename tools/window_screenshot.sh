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
Xvfb :93 -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
DISPLAY=:93 SDL_AUDIODRIVER=dummy ./build/frostcup --settings "$work/settings.json" --quit-after 6 &
game=$!
sleep 4.5
DISPLAY=:93 import -window root "$out"
wait $game
echo "wrote $out"
