# The grown-ups' gate: every outside address waits behind it; the right answer typed on its number
# pad opens it; a wrong answer refuses it and keeps the gate up, deaf, for a few seconds; the
# close button, the back key and a change of scene drop it; nothing under the gate takes a tap;
# the same seed asks the same question; switched off, addresses open at once.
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

# right_in NAME: the script lines that type the right answer of the gate in that dump.
right_in() {
  local digits
  digits=$(sed -n 's/^ *"right": "\([0-9]*\)".*/\1/p' "$WORK/$1.json" | head -n 1)
  [ -n "$digits" ] || return 0
  for ((i = 0; i < ${#digits}; i++)); do echo "tap Gate_Key_${digits:i:1}"; done
}

# 99 is the product of no two numbers from 3 to 9.
WRONG=$'tap Gate_Key_9\ntap Gate_Key_9'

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
$right
expect gate.open false
expect opened.count 1
expect opened.last $address
expect log.has parental gate: passed, $address
frames 1
expect count.Gate 0
SCRIPT
done

# A rate button stores "RateUs" only once the grown-up has passed the gate: not on the press,
# not when the gate refuses (switched off, on the press: see the end).
for case in menu_rate rate_us_panel pause_store; do
  gate_up "up_rated_$case" "$case"
  right=$(right_in "up_rated_$case")
  then_ "refused_not_rated_$case" "$case" <<SCRIPT
expect setting.RateUs 0
tap Gate_Close
expect opened.count 0
expect setting.RateUs 0
SCRIPT
  then_ "passed_rated_$case" "$case" <<SCRIPT
expect setting.RateUs 0
$right
expect opened.count 1
expect setting.RateUs 1
SCRIPT
done

# A wrong answer refuses the address at once and the gate stays up for three seconds, taking
# nothing: not the close button, not the back key, not the right answer; then it goes by itself.
gate_up up_wrong menu_more
right=$(right_in up_wrong)
then_ wrong_answer_waits menu_more <<SCRIPT
tap Gate_Key_9
expect gate.typed 9
expect gate.waiting false
tap Gate_Key_9
expect gate.open true
expect gate.waiting true
expect object.Gate_Wait.active true
expect opened.count 0
expect log.has parental gate: refused $DEVELOPER (wrong answer)
tap Gate_Close
key back
$right
tap Play
expect gate.open true
expect gate.typed 99
expect scene Main_Menu
wait 2.5
expect gate.open true
wait 0.6
expect gate.open false
expect count.Gate 0
expect opened.count 0
wait 1.2
expect scene Main_Menu
SCRIPT

# After the wait the next press brings up a new gate, ready for an answer.
then_ after_the_wait_a_new_gate menu_more <<SCRIPT
$WRONG
wait 3.1
tap More
wait 1.05
expect gate.open true
expect gate.waiting false
expect object.Gate_Wait.active false
expect log.has parental gate: asked to open $DEVELOPER
SCRIPT

# A number starts with no 0, and the erase key takes back the last digit.
then_ zero_first_and_erase menu_more <<SCRIPT
tap Gate_Key_0
tap Gate_Key_4
expect gate.typed 4
expect object.Gate_Slot_1_Text.text 4
tap Gate_Erase
tap Gate_Key_2
expect gate.typed 2
tap Gate_Erase
$right
expect opened.count 1
expect opened.last $DEVELOPER
SCRIPT

# The close button and the back key drop the address.
declare -A DROP WHY
DROP[close]="tap Gate_Close"; WHY[close]="closed"
DROP[back]="key back";      WHY[back]="back key"
for way in close back; do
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
$right
tap Sound
expect volume 0
SCRIPT

# The gate does not follow the child: privacy, then Play a moment later; the gate comes up over
# the menu, and the glass step that loads under it closes it and refuses its address.
ASK[privacy_then_play]=$'tap Privacy\nwait 0.3\ntap Play\nwait 0.8'; ADDRESS[privacy_then_play]=$PRIVACY
then_ scene_change_closes_the_gate privacy_then_play <<SCRIPT
expect scene Main_Menu
expect gate.open true
wait 0.3
expect scene Scene1
expect gate.open false
expect count.Gate 0
expect log.has parental gate: refused $PRIVACY (the scene changed)
tap Glass_Button_3
expect play.Glass_Shape 3
wait 2
expect opened.count 0
SCRIPT

# Rate in the drinking step: the gate stays over the drink, which stays; rate, then home: the
# gate goes with the drink.
then_ drink_gate_stays_with_the_drink drink_rate <<SCRIPT
expect gate.open true
wait 3.1
expect gate.open true
SCRIPT
ASK[drink_rate_home]="$TO_THE_DRINK"$'\ndown 960 175\nup\nwait 1.5\ntap Rate\nwait 0.5\ntap Home\nwait 0.6'
then_ drink_gate_closed_by_home drink_rate_home <<SCRIPT
expect scene Scene5
expect gate.open true
wait 0.5
expect scene Main_Menu
expect gate.open false
expect log.has parental gate: refused $STORE (the scene changed)
expect opened.count 0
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
$right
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
$right
expect opened.count 1
expect opened.last $PRIVACY
SCRIPT

# Every address button shows at once, on the press, that something is coming: it presses in.
declare -A PRESS=([Rate]=0.9 [More]=0.9 [Privacy]=0.9)
for button in "${!PRESS[@]}"; do
  play "press_shows_$button" <<SCRIPT
wait 3.1
down $button
expect object.$button.scale.0 ${PRESS[$button]}
up
expect object.$button.scale.0 1
SCRIPT
done

# The same seed asks the same question; the question is in digits.
for seed in 3 11; do
  gate_up "seed_${seed}_a" menu_more --seed $seed
  gate_up "seed_${seed}_b" menu_more --seed $seed
  a=$(question_in "seed_${seed}_a"); b=$(question_in "seed_${seed}_b")
  [ "$a" = "$b" ] || { echo "FAILED: seed $seed asked $a, then $b"; exit 1; }
  [[ "$a" =~ ^[3-9]\ ×\ [3-9]\ =\ \?$ ]] || { echo "FAILED: question $a"; exit 1; }
  echo "passed: seed $seed asks $a twice"
done

# Switched off for the run: every address at once, no gate; a rate button stores "RateUs" on the press.
for case in menu_more pause_store drink_rate; do
  then_ "off_$case" "$case" --no-parental-gate <<SCRIPT
expect gate.open false
expect count.Gate 0
expect opened.count 1
expect opened.last ${ADDRESS[$case]}
SCRIPT
done
then_ off_rated_on_the_press menu_rate --no-parental-gate <<SCRIPT
expect setting.RateUs 1
expect opened.count 1
SCRIPT
