# Shared by the scripted play-throughs: run the game headless on a script given inline.
# Usage in a test: source lib.bash; play NAME <<'SCRIPT' ... SCRIPT   (fails the test on a non-zero exit)
set -euo pipefail
GAME=$1
ASSETS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SETTINGS=$WORK/settings.json
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# play NAME [frostcup options...] < script
play() {
  local name=$1; shift
  cat > "$WORK/$name.script"
  if ! "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --script "$WORK/$name.script" "$@"; then
    echo "FAILED: $name"
    exit 1
  fi
  echo "passed: $name"
}

# expect_exit CODE NAME [frostcup options...] < script: the run must end with that code and message
expect_exit() {
  local code=$1 name=$2; shift 2
  cat > "$WORK/$name.script"
  set +e
  "$GAME" --headless --assets "$ASSETS" --settings "$SETTINGS" --script "$WORK/$name.script" "$@" 2> "$WORK/$name.err"
  local got=$?
  set -e
  if [ "$got" -ne "$code" ]; then
    echo "FAILED: $name exited $got, not $code"; cat "$WORK/$name.err"; exit 1
  fi
  echo "passed: $name ($(cat "$WORK/$name.err"))"
}
