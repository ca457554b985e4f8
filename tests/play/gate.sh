# The grown-ups' gate: every outside address waits behind it; a right answer opens it, a wrong
# answer, the close button and the back key drop it; nothing under the gate takes a tap; the
# same seed asks the same question; switched off, addresses open at once.
# Alone, from the top folder: bash tests/play/gate.sh build/frostcup assets (or ctest --test-dir build -R play.gate)
source "$(dirname "$0")/lib.bash"

STORE=https://play.google.com/store/apps/details?id=org.frostcup.slush
DEVELOPER=https://play.google.com/store/apps/developer?id=Frostcup+Games
PRIVACY=https://frostcup.example/privacy.html
MORE=https://frostcup.example/games.html

# Script lines that bring the gate up, after the menu has published the addresses (the first
# "wait 3.1" of the drink's lines only waits longer).
declare -A ASK ADDRESS
ASK[menu_more]=$'tap More\nwait 1.05';                   ADDRESS[menu_more]=$DEVELOPER
ASK[menu_privacy]=$'tap Privacy\nwait 1.05';             ADDRESS[menu_privacy]=$PRIVACY
ASK[menu_rate]=$'tap Rate';                              ADDRESS[menu_rate]=$STORE
ASK[rate_us_panel]=$'key back\ntap RateUs_Rate';         ADDRESS[rate_us_panel]=$STORE
ASK[menu_more_games]=$'send MenuLogic MoreGames';        ADDRESS[menu_more_games]=$MORE
ASK[menu_policy]=$'send MenuLogic PrivacyPolicy';        ADDRESS[menu_policy]=$PRIVACY
ASK[pause_store]=$'load Scene2\nframes 1\ntap Paused_Menu\nwait 1.05\ntap P_Store';  ADDRESS[pause_store]=$STORE
ASK[pause_more]=$'load Scene2\nframes 1\ntap Paused_Menu\nwait 1.05\ntap P_More\nwait 0.55';  ADDRESS[pause_more]=$MORE
ASK[pause_developer]=$'load Scene1\nframes 1\nsend P_Pause more_game';  ADDRESS[pause_developer]=$DEVELOPER
ASK[drink_rate]="$TO_THE_DRINK"$'\ndown 960 175\nup\nwait 1.5\ntap Rate\nwait 1.05';  ADDRESS[drink_rate]=$STORE

# gate_up NAME CASE [options]: the menu, then CASE's lines, then a dump in $WORK/NAME.json.
gate_up() {
  local name=$1 case=$2; shift 2
  rm -f "$SETTINGS"
  printf 'wait 3.1\n%s\ndump %s\n' "${ASK[$case]}" "$WORK/$name.json" | play "$name" "$@"
}

# right_in NAME: the right answer button of the gate in that dump.
right_in() { sed -n 's/^ *"right": "\(Gate_Answer_[1-4]\)".*/\1/p' "$WORK/$1.json" | head -n 1; }

question_in() { sed -n 's/^ *"question": "\(.*\)",\{0,1\}$/\1/p' "$WORK/$1.json" | head -n 1; }

# then_ NAME CASE [options] < more script lines: the same start again, then the lines given.
then_() {
  local name=$1 case=$2; shift 2
  rm -f "$SETTINGS"
  { printf 'wait 3.1\n%s\n' "${ASK[$case]}"; cat; } | play "$name" "$@"
}

# Every outside address, from wherever the game opens it: the gate first, the address only
# after the right answer.
for case in "${!ASK[@]}"; do
  address=${ADDRESS[$case]}
  gate_up "up_$case" "$case"
  right=$(right_in "up_$case")
  [ -n "$right" ] || { echo "FAILED: $case brought no gate up"; exit 1; }
  then_ "right_$case" "$case" <<SCRIPT
expect gate.open true
expect opened.count 0
expect log.has parental gate: asked to open $address
expect count.Gate 1
tap $right
expect gate.open false
expect opened.count 1
expect opened.last $address
expect log.has parental gate: passed, $address
frames 1
expect count.Gate 0
SCRIPT
done

# The game's own settings are written on the press, whatever the gate's answer.
gate_up up_store menu_rate
right=$(right_in up_store)
then_ store_refused_still_rated menu_rate <<SCRIPT
expect setting.RateUs 1
tap Gate_Close
expect opened.count 0
expect setting.RateUs 1
SCRIPT

# A wrong answer, the close button and the back key all drop the address.
gate_up up_more menu_more
right=$(right_in up_more)
wrong=Gate_Answer_1
[ "$right" != Gate_Answer_1 ] || wrong=Gate_Answer_2
declare -A DROP WHY
DROP[wrong]="tap $wrong";   WHY[wrong]="wrong answer"
DROP[close]="tap Gate_Close"; WHY[close]="closed"
DROP[back]="key back";      WHY[back]="back key"
for way in wrong close back; do
  then_ "dropped_by_$way" menu_more <<SCRIPT
expect gate.open true
${DROP[$way]}
expect gate.open false
expect opened.count 0
expect log.has parental gate: refused $DEVELOPER (${WHY[$way]})
wait 2
expect opened.count 0
SCRIPT
done

# The back key that closes the gate is the gate's: the menu opens no panel for it.
then_ back_key_is_the_gates menu_more <<SCRIPT
key back
expect setting.escbtn 0
expect object.RateUs.active false
expect object.ExistPanel.active false
key back
expect setting.escbtn 1
expect object.RateUs.active true
SCRIPT

# Under the gate nothing takes a tap: not the menu's buttons, not the pause panel's.
then_ menu_under_the_gate menu_more <<SCRIPT
tap Play
tap Sound
down 960 540
move 400 300
up
wait 1.2
expect scene Main_Menu
expect play.Check_Canvas 0
expect volume 1
expect gate.open true
tap $right
tap Sound
expect volume 0
SCRIPT

# The gate stays up over a scene that loads under it, and that scene's buttons take no tap.
ASK[more_then_play]=$'tap More\ntap Play\nwait 1.1'; ADDRESS[more_then_play]=$DEVELOPER
gate_up up_more_then_play more_then_play
right=$(right_in up_more_then_play)
then_ scene_loaded_under_the_gate more_then_play <<SCRIPT
expect scene Scene1
expect gate.open true
tap Glass_Button_3
wait 0.5
expect play.Glass_Shape 0
tap $right
expect opened.last $DEVELOPER
tap Glass_Button_3
expect play.Glass_Shape 3
SCRIPT

gate_up up_pause pause_store
right=$(right_in up_pause)
then_ pause_panel_under_the_gate pause_store <<SCRIPT
tap P_Resume_X
tap P_Home
wait 1.2
expect scene Scene2
expect object.P_Bg.scale.0 1
expect gate.open true
tap $right
tap P_Resume_X
wait 0.6
expect object.P_Bg.scale.0 0
SCRIPT

# A second address asked for while the gate is up takes the place of the first.
gate_up up_two menu_more
right=$(right_in up_two)
then_ later_address_answered menu_more <<SCRIPT
send MenuLogic PrivacyPolicy
expect log.has parental gate: refused $DEVELOPER (another address was asked for)
expect gate.open true
tap $right
expect opened.count 1
expect opened.last $PRIVACY
SCRIPT

# The same seed asks the same question with the same answer; the question is in digits.
for seed in 3 11; do
  gate_up "seed_${seed}_a" menu_more --seed $seed
  gate_up "seed_${seed}_b" menu_more --seed $seed
  a=$(question_in "seed_${seed}_a"); b=$(question_in "seed_${seed}_b")
  [ "$a" = "$b" ] || { echo "FAILED: seed $seed asked $a, then $b"; exit 1; }
  [[ "$a" =~ ^[3-9]\ ×\ [3-9]\ =\ \?$ ]] || { echo "FAILED: question $a"; exit 1; }
  echo "passed: seed $seed asks $a twice"
done

# Switched off for the run: every address at once, no gate.
for case in menu_more pause_store drink_rate; do
  then_ "off_$case" "$case" --no-parental-gate <<SCRIPT
expect gate.open false
expect count.Gate 0
expect opened.count 1
expect opened.last ${ADDRESS[$case]}
SCRIPT
done
