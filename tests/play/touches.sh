# Every touch answered: the splash's chime, pictures that bounce and sound once at a time and
# come back to their size, the marks on the chosen tiles, the pointing hand after five idle
# seconds and gone at a touch, the cheer of a full glass with the lever's hand gone, the
# rate-us panel's close button, and the drinking banner hidden once it has moved up.
# Alone, from the top folder: bash tests/play/touches.sh build/frostcup assets (or ctest --test-dir build -R play.touches)
source "$(dirname "$0")/lib.bash"

play splash_and_menu <<'SCRIPT'
wait 0.3
expect object.Splash_Sound.playing true
wait 3.5
expect scene Main_Menu
# a bounce and a sound; a second touch during the bounce starts nothing new
tap Logo
expect object.Logo.tweens 1
expect object.Touch_Sound.playing true
wait 0.1
tap Logo
expect object.Logo.tweens 1
wait 0.6
expect object.Logo.tweens 0
expect object.Logo.scale.0 0.85
tap Drink
expect object.Drink.tweens 1
expect scene Main_Menu
# the rate-us panel closes by its own button, and nothing was rated
key back
expect object.RateUs.active true
tap RateUs_Close
expect object.RateUs.active false
expect object.Play.button true
expect setting.RateUs 0
SCRIPT

play marks_hints_and_joy <<'SCRIPT'
wait 3.1
tap Play
wait 1.15
expect scene Scene1
expect object.Glass_Mark.active false
wait 5.1
expect object.Hint_Hand.active true
# the fingertip on the first glass tile
expect object.Hint_Hand.world.0 121
expect object.Hint_Hand.world.1 748
down 1700 250
expect object.Hint_Hand.active false
up
tap Glass_Button_6
expect object.Glass_Mark.active true
expect object.Glass_Mark.world.0 283
expect object.Glass_Mark.world.1 636
wait 0.8
tap Glass_Copy
expect object.Touch_Sound.playing true
wait 0.5
tap Glass_Button_3
expect object.Glass_Mark.world.0 453
expect object.Glass_Mark.world.1 828
tap Next
wait 0.55
tap Cap_Button_7
expect object.Cap_Mark.active true
wait 0.7
tap Next
wait 0.5
tap Flavour_Button_4
wait 3
tap Tank_4
expect object.Tank_4.tweens 1
expect scene Scene3
expect play.Flavour 4
expect play.FillAmount1 0
expect object.btn.active true
down Liver4
wait 9
expect object.Full_Cheer.playing true
expect object.Full_Sparkles.emitting true
expect object.btn.active false
up
wait 1.4
expect object.Full_Cheer.playing false
SCRIPT

play drinking_banner_leaves <<SCRIPT
$TO_THE_DRINK
wait 1
expect object.Text1_Banner.active true
down Drink
wait 1
expect object.Text1_Banner.active false
expect object.Text1_Hand.active false
up
# the hint shows the drink to hold, but never over the open pause panel
wait 5.1
expect object.Hint_Hand.active true
tap Paused_Menu
wait 6
expect object.Hint_Hand.active false
SCRIPT

# Filled by the drops: the hand leaves the lever when the glass is full, and the hint then
# shows Next.
play full_by_drops --filling particles <<SCRIPT
$(sed -n '1,/^tap Flavour_Button_4$/p' <<< "$TO_THE_DRINK")
wait 3
expect object.btn.active true
down Liver4
wait 12
up
expect play.Check_Canvas 1
expect object.btn.active false
wait 5.1
expect object.Hint_Hand.active true
expect object.Hint_Hand.world.0 1223 40
SCRIPT
