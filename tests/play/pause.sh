# The pause panel in the play scenes: the generic pause with and without step objects, the
# ads object's 3 s, home, back and restart, the sound buttons, the store, the lock, and taps
# that must not reach the step under the open panel.
# Alone, from the top folder: bash tests/play/pause.sh build/frostcup assets (or ctest --test-dir build -R play.pause)
source "$(dirname "$0")/lib.bash"

# A scene with nothing but the panel, in a build list of its own, on the game's pictures.
STAGE=$WORK/assets
mkdir -p "$STAGE/scenes/parts"
cp -r "$ASSETS"/{art,sound,font} "$STAGE/"  # copied: a link out of the assets folder is not followed
cp "$ASSETS/scenes/parts/"{pause_panel,camera,parental_gate}.json "$STAGE/scenes/parts/"
cat > "$STAGE/scenes/build.json" <<'JSON'
[{"name": "Zero", "file": "plain.json"}, {"name": "Main_Menu", "file": "plain.json"}, {"name": "Plain", "file": "plain.json"}]
JSON
cat > "$STAGE/scenes/plain.json" <<'JSON'
{"objects": [{"include": "parts/camera.json"},
             {"include": "parts/pause_panel.json", "with": {"step": "P_Pause", "leave": "P_Pause", "back": "P_Panel", "restart": "P_Pause", "sx": 1.2, "sy": 1.5}}]}
JSON

# Only the panel scales, the two buttons switch and the ads object comes on for 3 s; two
# openings inside 3 s: the first one's 3 s end it, the second's find it off already.
play generic_pause_without_steps --assets "$STAGE" --scene Plain <<'SCRIPT'
frames 1
expect object.P_Bg.scale.0 0
expect object.P_Ads.active false
tap Paused_Menu
expect object.Paused_Menu.button false
expect object.P_Resume_X.button true
expect object.P_Ads.active true
wait 0.55
expect object.P_Bg.scale.0 1.2
expect object.P_Bg.scale.1 1.5
expect object.P_Bg.scale.2 1
# the board's contents keep their shape
expect object.P_Home.scale.0 1
tap P_Resume_X
expect object.Paused_Menu.button true
expect object.P_Resume_X.button false
wait 1.4
tap Paused_Menu
wait 0.9
expect object.P_Ads.active true
wait 0.2
expect object.P_Ads.active false
wait 2.0
expect object.P_Ads.active false
expect object.P_Bg.scale.0 1.2
expect time_scale 1
SCRIPT

# The glass step has no hooks: the generic panel hides its buttons at once and brings them
# back at once; the dim takes taps while the panel is open.
play glass_step_pause --scene Scene1 <<'SCRIPT'
frames 1
expect object.P_Dim.collider false
tap Paused_Menu
expect object.Canvas1.active false
expect object.P_Dim.collider true
wait 0.6
expect object.P_Bg.scale.0 1.2
# where the first glass button was: the dim takes it
down 113 828
up
expect play.Glass_Shape 0
tap P_Resume_X
expect object.Canvas1.active true
wait 0.55
expect object.P_Bg.scale.0 0
expect object.P_Dim.collider false
tap Glass_Button_3
expect play.Glass_Shape 3
SCRIPT

# Back from the first play scene (build index 2) leads to the main menu, index 1.
play back_from_index_2_to_the_menu --scene Scene1 <<'SCRIPT'
frames 1
expect scene.index 2
tap Paused_Menu
wait 0.6
tap P_Back
expect log.has Go to the Previous Page 
wait 0.25
expect object.P_Panel.active false
expect setting.pause 0
wait 0.7
expect scene Scene1
wait 0.1
expect scene Main_Menu
expect scene.index 1
SCRIPT

# Home from the cap step's panel: closed after 0.2 s, "pause" 0, time scale 1, the menu at 1 s.
play cap_step_home --scene Scene2 <<'SCRIPT'
frames 1
tap Paused_Menu
expect object.Canvas1.active false
wait 1.05
expect object.P_Bg.scale.0 1
tap P_Home
expect log.has Go to the Home Screen (MainMenu)
wait 0.15
expect object.P_Panel.active true
wait 0.1
expect object.P_Panel.active false
expect object.P_Bg.active false
expect setting.pause 0
expect time_scale 1
wait 0.7
expect scene Scene2
wait 0.1
expect scene Main_Menu
SCRIPT

# Home from the generic panel goes to the menu after 1 s, the panel open until then.
play glass_step_home --scene Scene1 <<'SCRIPT'
frames 1
tap Paused_Menu
wait 0.6
tap P_Home
wait 0.9
expect scene Scene1
expect object.P_Bg.scale.0 1.2
wait 0.15
expect scene Main_Menu
SCRIPT

# Restart keeps the play state: the glass chosen before stays, the cap step's own first
# frame clears the cap.
play restart_keeps_the_play_state --scene Scene1 <<'SCRIPT'
frames 1
tap Glass_Button_3
wait 0.7
tap Next
wait 0.5
expect scene Scene2
frames 1
tap Cap_Button_5
wait 0.7
expect play.Cap_Shape 5
tap Paused_Menu
wait 1.05
tap P_Restart
expect log.has Reload the Current Scene 
wait 0.25
expect object.P_Panel.active false
wait 0.8
expect scene Scene2
frames 1
expect play.Glass_Shape 3
expect play.Cap_Shape 0
expect object.Glass.sprite glass_3
expect object.P_Panel.active true
expect object.P_Bg.scale.0 0
expect object.Paused_Menu.button true
SCRIPT

# The generic restart reloads the glass step; its own first frame clears the glass.
play glass_step_restart --scene Scene1 <<'SCRIPT'
frames 1
tap Glass_Button_9
wait 0.7
tap Paused_Menu
wait 0.6
tap P_Restart
expect log.has Reload the Current Scene 
wait 1.05
expect scene Scene1
expect object.Canvas1.active true
expect play.Glass_Shape 0
SCRIPT

# Sound off on the panel: silent at once, stored, the buttons swapped; the next scene's
# panel shows the same state, and the menu stays silent.
play sound_off_on_the_panel --scene Scene1 <<'SCRIPT'
frames 1
expect object.P_Sound_Off.active true
expect object.P_Sound_On.active false
tap Paused_Menu
wait 0.6
tap P_Sound_Off
expect volume 0
expect setting.sounds 0
expect object.P_Sound_On.active true
expect object.P_Sound_Off.active false
tap P_Sound_On
expect volume 1
expect setting.sounds 1
expect object.P_Sound_On.active false
expect object.P_Sound_Off.active true
tap P_Sound_Off
tap P_Resume_X
wait 0.6
tap Glass_Button_2
wait 0.7
tap Next
wait 0.5
expect scene Scene2
expect volume 0
expect object.P_Sound_On.active true
expect object.P_Sound_Off.active false
tap Paused_Menu
wait 1.05
tap P_Home
wait 1.05
expect scene Main_Menu
frames 1
expect volume 0
expect setting.sounds 0
expect object.Sound.sprite btn_sound_off
SCRIPT

# Store and more games: "RateUs" 1 and the store page at once, the more-games page after 0.5 s.
# Without the grown-ups' gate, so that the addresses reach the device when the game asks (gate.sh
# answers the gate on this panel).
play store_and_more --scene Scene2 --no-parental-gate <<'SCRIPT'
frames 1
tap Paused_Menu
wait 1.05
tap P_Store
expect setting.RateUs 1
expect opened.count 1
tap P_More
wait 0.4
expect opened.count 1
wait 0.15
expect opened.count 2
expect scene Scene2
SCRIPT

# The lock: every panel button stops answering, and answers again once unlocked.
play panel_button_lock --scene Scene2 <<'SCRIPT'
frames 1
tap Paused_Menu
wait 1.05
send P_Panel DisableAllButtons
expect object.P_Home.button false
expect object.P_Home.collider false
expect object.P_Sound_Off.button false
expect object.P_Resume_X.button true
down 660 580
up
down 660 340
up
wait 1.1
expect scene Scene2
expect volume 1
send P_Panel EnableAllButons
expect object.P_Home.button true
expect object.P_Home.collider true
tap P_Sound_Off
expect volume 0
SCRIPT

# Under the cap step's open panel the Next button cannot be pressed; the panel opens again
# after a resume. Without the grown-ups' gate: the panel's more-games button lies where Next
# is, and its address would bring the gate up over everything this play-through taps next.
play cap_step_next_under_the_panel --scene Scene2 --no-parental-gate <<'SCRIPT'
frames 1
tap Cap_Button_3
wait 0.7
tap Paused_Menu
tap Next
expect scene Scene2
wait 1.05
tap Next
expect scene Scene2
tap P_Resume_X
wait 0.6
expect object.Canvas1.active true
tap Paused_Menu
wait 1.05
expect object.P_Bg.scale.0 1
tap P_Resume_X
wait 0.6
tap Next
expect scene Scene3
SCRIPT
