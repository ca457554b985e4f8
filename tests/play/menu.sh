# The main menu: sound switch across a restart, the back key with its panels, the rate-us
# occasions, and play leading into the first step.
# Alone, from the top folder: bash tests/play/menu.sh build/frostcup assets (or ctest --test-dir build -R play.menu)
source "$(dirname "$0")/lib.bash"

play sound_off <<'SCRIPT'
wait 3.1
expect object.Sound.sprite btn_sound_on
expect object.Bg_Sound.playing true
tap Sound
expect volume 0
expect setting.sounds 0
expect object.Sound.sprite btn_sound_off
tap Sound
expect volume 1
expect setting.sounds 1
tap Sound
expect setting.sounds 0
SCRIPT

# A new process with the same settings: the splash switches sound on again.
play sound_after_restart <<'SCRIPT'
wait 3.1
expect scene Main_Menu
expect setting.sounds 1
expect volume 1
expect object.Sound.sprite btn_sound_on
expect object.Bg_Sound.playing true
SCRIPT

# Coming back to the menu with sound switched off earlier in the run: shown off, silent.
play menu_entered_silent <<'SCRIPT'
wait 3.1
tap Sound
load Scene1
load Main_Menu
frames 1
expect volume 0
expect setting.sounds 0
expect object.Sound.sprite btn_sound_off
tap Sound
expect volume 1
expect object.Sound.sprite btn_sound_on
tap Sound
expect volume 0
SCRIPT

rm -f "$SETTINGS"
play back_key_fresh_install <<'SCRIPT'
wait 3.1
key back
expect setting.escbtn 1
expect object.RateUs.active true
expect object.ExistPanel.active false
expect object.Play.button false
expect object.Play.collider false
expect object.Privacy.button false
# a tap on a locked button does nothing
tap RateUs_Dim
expect scene Main_Menu
# back again closes the panel and unlocks the buttons
key back
expect setting.escbtn 0
expect object.RateUs.active false
expect object.Play.button true
SCRIPT

rm -f "$SETTINGS"
play panel_closed_by_its_own_button <<'SCRIPT'
wait 3.1
key back
tap RateUs_Later
expect object.RateUs.active false
expect setting.escbtn 1
expect object.Play.button true
# the first back key only clears escbtn, nothing opens
key back
expect setting.escbtn 0
expect object.RateUs.active false
expect object.ExistPanel.active false
key back
expect object.RateUs.active true
SCRIPT

rm -f "$SETTINGS"
# Without the grown-ups' gate: the back key here is the menu's (gate.sh has the gated store page).
play rated_then_back_key --no-parental-gate <<'SCRIPT'
wait 3.1
key back
tap RateUs_Rate
expect setting.RateUs 1
expect opened.last https://play.google.com/store/apps/details?id=org.frostcup.slush
expect object.RateUs.active true
key back
expect object.RateUs.active false
key back
expect object.ExistPanel.active true
expect object.RateUs.active false
tap Exit_No
expect object.ExistPanel.active false
tap Quit
expect object.ExistPanel.active true
tap Exit_Yes
expect quit true
SCRIPT

echo '{"escbtn": 1}' > "$SETTINGS"
play escbtn_left_by_an_earlier_run <<'SCRIPT'
wait 3.1
key back
expect setting.escbtn 0
expect object.RateUs.active false
expect object.ExistPanel.active false
SCRIPT

rm -f "$SETTINGS"
play rate_occasions_over_five_loads <<'SCRIPT'
wait 3.1
expect log.has 2
expect object.RateUs.active false
load Scene1
load Main_Menu
frames 1
expect log.has 3
expect object.RateUs.active false
load Scene1
load main_menu
frames 1
# the third occasion opens the panel and starts the count again at 2
expect log.has 4
expect object.RateUs.active true
tap RateUs_Later
load Scene1
load Main_Menu
frames 1
expect object.RateUs.active false
load Scene1
load Main_Menu
frames 1
expect object.RateUs.active true
SCRIPT

echo '{"RateUs": 1}' > "$SETTINGS"
play no_occasions_once_rated <<'SCRIPT'
wait 3.1
load Scene1
load Main_Menu
frames 1
load Scene1
load Main_Menu
frames 2
expect object.RateUs.active false
SCRIPT

rm -f "$SETTINGS"
play playgame_locks_and_loads_index_2 <<'SCRIPT'
wait 3.1
tap Play_Game
expect log.has play game
expect object.Play.button false
expect object.Sound.collider false
wait 0.9
expect scene Main_Menu
wait 0.2
expect scene Scene1
expect scene.index 2
SCRIPT

play play_button_loads_scene1 <<'SCRIPT'
wait 3.1
tap Play
expect play.Check_Canvas 1
expect object.Play_Sound.playing true
wait 0.9
expect scene Main_Menu
wait 0.2
expect scene Scene1
SCRIPT

play more_and_privacy_open_after_a_second --no-parental-gate <<'SCRIPT'
wait 3.1
tap More
expect opened.count 0
wait 1.05
expect opened.last https://play.google.com/store/apps/developer?id=Frostcup+Games
tap Privacy
wait 1.05
expect opened.last https://frostcup.example/privacy.html
expect opened.count 2
SCRIPT

play music_not_restarted_on_return <<'SCRIPT'
wait 3.1
expect object.Bg_Sound.playing true
tap Play
wait 1.1
expect scene Scene1
expect object.Bg_Sound.playing true
load Main_Menu
expect object.Bg_Sound.playing true
expect count.Bg_Sound 1
SCRIPT
