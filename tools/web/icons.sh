#!/usr/bin/env bash
# Draws the page's icons (192 and 512 pixels) from an SVG with the browser itself:
# bash tools/web/icons.sh LOGO.svg OUT_FOLDER
set -euo pipefail
logo=$(realpath "$1")
out=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
for px in 192 512; do
  cat > "$work/icon.html" <<HTML
<!doctype html><html><body style="margin:0;width:${px}px;height:${px}px;overflow:hidden;
background:radial-gradient(circle at 50% 35%, #BFEAFF, #6EC8FF 70%)">
<img src="file://$logo" style="display:block;width:86%;height:86%;margin:7%"></body></html>
HTML
  chromium --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --allow-file-access-from-files \
    --window-size="$px,$px" --screenshot="$out/icon-$px.png" "file://$work/icon.html" > /dev/null 2>&1
  [ -s "$out/icon-$px.png" ] || { echo "web: the icon could not be drawn" >&2; exit 1; }
done
