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

# Script lines from the splash to the drinking step, making a whole drink on the way: glass 12,
# cap 7, flavour 4 poured full, straw 3, fruit 5, sticker 2.
TO_THE_DRINK='wait 3.1
tap Play
wait 1.15
tap Glass_Button_12
wait 0.7
tap Next
wait 0.55
tap Cap_Button_7
wait 0.7
tap Next
wait 0.5
tap Flavour_Button_4
wait 1.5
down Liver4
wait 9
up
wait 1
tap Next
wait 0.6
tap btn1
wait 0.8
tap Straw_Button_3
wait 0.8
tap btn2
wait 0.8
tap Fruit_Button_5
wait 0.8
tap btn3
wait 0.8
tap Sticker_Button_2
wait 1.2
tap Next
wait 0.7
expect scene Scene5
frames 1'
