#!/usr/bin/env bash
# The browser test: builds the web version (tools/web.sh), serves it on 127.0.0.1 and plays it
# in Debian's headless Chromium through puppeteer-core (tests/web/browser_test.js).
# bash tests/web/browser.sh ARTEFACTS_FOLDER; exit code 77 (skipped) only where Chromium or
# puppeteer-core cannot be installed at all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
artefacts=$(mkdir -p "$1" && cd "$1" && pwd)
cache=${FROSTCUP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frostcup-web}
skip() { echo "skipped: $*"; exit 77; }

bash "$root/tools/web.sh"
command -v chromium > /dev/null || skip "no chromium, and it could not be installed"
# puppeteer-core 24: the last that runs under Debian's node 20.
modules="$cache/node/node_modules"
if [ ! -f "$modules/puppeteer-core/package.json" ]; then
  command -v npm > /dev/null || { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm > /dev/null; } || true
  command -v npm > /dev/null || skip "no npm to install puppeteer-core"
  mkdir -p "$cache/node"
  npm install --prefix "$cache/node" --no-audit --no-fund --loglevel=error puppeteer-core@24 ||
    skip "puppeteer-core could not be installed"
fi

rm -rf "$artefacts"/*
# Served twice: as tools/web/serve.py serves it, and as a static host that sends no headers.
port_file=$(mktemp)
plain_file=$(mktemp)
python3 "$root/tools/web/serve.py" "$root/build-web" 0 > "$port_file" &
server=$!
python3 "$root/tools/web/serve.py" "$root/build-web" 0 --plain > "$plain_file" &
plain=$!
trap 'kill $server $plain 2> /dev/null; rm -f "$port_file" "$plain_file"' EXIT
for _ in $(seq 50); do [ -s "$port_file" ] && [ -s "$plain_file" ] && break; sleep 0.1; done
address=$(head -1 "$port_file")
echo "serving $root/build-web at $address, and without headers at $(head -1 "$plain_file")"
NODE_PATH="$modules" node "$here/browser_test.js" "$address" "$artefacts" "$(head -1 "$plain_file")"
