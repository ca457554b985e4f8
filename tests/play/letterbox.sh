# A press outside the 1920 x 1080 picture (the letterbox bars of a wide window) reaches nothing:
# Scene1's Next waits off screen to the right and must not be pressed from the bar.
# Alone, from the top folder: bash tests/play/letterbox.sh build/frostcup assets (or ctest --test-dir build -R play.letterbox)
source "$(dirname "$0")/lib.bash"

play press_in_the_bar <<'SCRIPT'
wait 4
expect scene Main_Menu
down 960 480
up
wait 2
expect scene Scene1
down 2120 430
up
wait 1
expect scene Scene1
expect play.Glass_Shape 0
SCRIPT
