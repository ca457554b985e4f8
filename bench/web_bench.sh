#!/usr/bin/env bash
# The browser benchmark: bash bench/web_bench.sh [OUT_FOLDER]
# Builds the web version (tools/web.sh) and plays a whole drink in Debian's headless Chromium
# (software GL, 1920 x 1080 pixels), then the window's play-through (bench/play_through.script)
# under Xvfb from build/frostcup in the same run, and prints both side by side: navigation to the
# first frame with the files cached, frame times, the worst frame at each scene change, and the
# download (wasm, data and script, gzipped).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "${1:-build/web-bench}" && cd "${1:-build/web-bench}" && pwd)
cache=${FROSTCUP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frostcup-web}
[ -x build/frostcup ] || { echo "web_bench: build the desktop game first (cmake --build build)"; exit 2; }
[ -f "$cache/node/node_modules/puppeteer-core/package.json" ] || { echo "web_bench: run the browser test once (ctest -L web) to install puppeteer-core"; exit 2; }
bash tools/web.sh > /dev/null

port_file=$(mktemp)
python3 tools/web/serve.py build-web 0 > "$port_file" &
server=$!
trap 'kill $server 2> /dev/null; rm -f "$port_file"' EXIT
for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
page=$(NODE_PATH="$cache/node/node_modules" node bench/web_bench.js "$(head -1 "$port_file")" "$out")

settings=$(mktemp -u)
first=$( { SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" build/frostcup --script bench/play_through.script \
            --settings "$settings" --photos "$out/photos" --frame-times "$out/window_frames.csv" 2>&1 >/dev/null; } | grep -o "first frame shown.*" || true)
rm -f "$settings"

python3 - "$out" "$page" <<'PY'
import gzip, json, os, sys
sys.path.insert(0, "bench")
from web_frames import figures, page_figures, scene_names
out, page = sys.argv[1], json.loads(sys.argv[2])
web = page_figures(os.path.join(out, "web_page_frames.json"), scene_names())
window = figures(os.path.join(out, "window_frames.csv"))
game = figures(os.path.join(out, "web_frames.csv"))
size = lambda f: len(gzip.compress(open(os.path.join("build-web", f), "rb").read(), 9))
sizes = {f: size(f) for f in ("frostcup.wasm", "frostcup.data", "frostcup.js")}
print(f"download, gzipped: wasm {sizes['frostcup.wasm'] / 1e6:.2f} MB + data {sizes['frostcup.data'] / 1e6:.2f} MB "
      f"= {(sizes['frostcup.wasm'] + sizes['frostcup.data']) / 1e6:.2f} MB (+ script {sizes['frostcup.js'] / 1e3:.0f} kB)")
print(f"page, files cached: navigation to the play picture ready {page['navigation_to_ready_ms']:.0f} ms, "
      f"first touch to the first frame {page['touch_to_first_frame_ms']:.0f} ms")
print(f"the game's own work a frame in the page (--frame-times, rasterising in held frames left out): median "
      f"{game['median_ms']:.1f} ms, worst {game['worst_ms']:.1f} ms")
print("browser: time between frame callbacks (the game's work and the browser's drawing); window: --frame-times")
print(f"{'':24}{'browser':>10}{'window':>10}")
for key, label in (("frames", "frames"), ("first_ms", "first frame ms"), ("median_ms", "median ms"), ("p99_ms", "99th pct ms"), ("worst_ms", "worst ms")):
    print(f"{label:24}{web[key]:>10.1f}{window[key]:>10.1f}")
print("worst frame at each scene change, ms:")
for a, b in zip(web["scene_changes"], window["scene_changes"] + [None] * len(web["scene_changes"])):
    print(f"  to {a['to']:<20}{a['worst_ms']:>10.1f}{(b['worst_ms'] if b and b['to'] == a['to'] else float('nan')):>10.1f}"
          f"   (longest callback {a['worst_call_ms']:.0f} ms)")
PY
