#!/usr/bin/env bash
# Builds the web version of the game into build-web/ (the page, its worker and manifest, the
# game's wasm and data); with --serve, then serves it on 127.0.0.1 and prints the address.
# Installs the Debian packages it needs with apt-get when any is missing; the SDL libraries for
# the page are built once from Debian's sources and kept in the cache folder (tools/web/libs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
port=${FROSTCUP_WEB_PORT:-8080}
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    --port=*) port=${arg#--port=} ;;
    *) echo "usage: bash tools/web.sh [--serve [--port=N]]" >&2; exit 2 ;;
  esac
done

packages=(emscripten cmake ninja-build python3 dpkg-dev nlohmann-json3-dev chromium gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# Emscripten's own scripts look for their node modules where Debian keeps them.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

libs=$(bash tools/web/libs.sh)
out=build-web
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFROSTCUP_BENCH=OFF \
  -DFROSTCUP_WEB_LIBS="$libs" > "$out.configure.log" 2>&1 || { cat "$out.configure.log" >&2; exit 1; }
rm -f "$out.configure.log"
cmake --build "$out" -j "${FROSTCUP_WEB_JOBS:-$(nproc)}"

# The game's icon for the manifest, drawn by the browser from the logo.
if [ ! -f "$out/icon-512.png" ] || [ assets/art/logo.svg -nt "$out/icon-512.png" ]; then
  bash tools/web/icons.sh assets/art/logo.svg "$out"
fi
# The offline worker keeps the files of this build under a name of its own.
build=$(cat "$out"/frostcup.wasm "$out"/frostcup.data "$out"/frostcup.js "$out"/frostcup.worker.js "$out"/*.html "$out"/page.js "$out"/manifest.webmanifest |
        sha256sum | cut -c1-12)
sed "s/@BUILD@/$build/" src/device/sdl/web/page/sw.js > "$out/sw.js"

size() { gzip -9c "$1" | wc -c; }
echo "web: $out/index.html (wasm $(size "$out/frostcup.wasm") + data $(size "$out/frostcup.data") + js $(size "$out/frostcup.js") + $(size "$out/frostcup.worker.js") bytes gzipped)"
if [ "$serve" -eq 1 ]; then exec python3 tools/web/serve.py "$out" "$port"; fi
