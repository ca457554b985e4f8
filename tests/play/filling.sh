# The flavour and filling steps, both fillings: the strip, a short press, Next only on a
# pouring frame, holding past full, the frame rate, the back key, pause and resume, a restart,
# the measured filling's stream and its full glass, and the whole way into the decoration.
# Alone, from the top folder: bash tests/play/filling.sh build/frostcup assets (or ctest --test-dir build -R play.filling)
source "$(dirname "$0")/lib.bash"

# Into the flavour step with glass 6 and cap 5 chosen, as a player gets there.
to_flavour_step() {
  cat <<'SCRIPT'
frames 1
send Glass_Selection Glass_1 6
wait 0.7
tap Next
wait 0.5
tap Cap_Button_5
wait 0.7
tap Next
frames 1
expect scene Scene3
expect play.Glass_Shape 6
expect play.Cap_Shape 5
SCRIPT
}

# play_in_step NAME [options] < script: the script runs once the flavour step has started.
play_in_step() {
  local name=$1; shift
  { to_flavour_step; cat; } | play "$name" --scene Scene1 "$@"
}

# Flavour 7 brings the strip to x 0 and 14 to x -32.26: 0.3 s of rest, 2 s of moving, and
# the pointing hand only once the strip has arrived.
while read -r flavour x; do
  play_in_step "strip_to_flavour_$flavour" <<SCRIPT
expect object.Canv.active true
tap Flavour_Button_$flavour
expect play.Flavour $flavour
expect object.Canv.active false
expect object.Text1.active true
expect object.btn.active false
expect object.Next.world.0 4.45
expect object.Flavour_Image_$flavour.parent Glass1
expect object.Flavour_Image_$flavour.fill 0
expect object.Flavour_Image_$flavour.sprite drink_liquid_6
wait 0.25
expect object.Scroll_F.world.0 -13.8
wait 2.0
expect object.btn.active false
wait 0.1
expect object.btn.active true
expect object.Scroll_F.world.0 $x
expect object.Scroll_F.world.1 0
expect object.Flavour_Image_$flavour.local.0 0
expect object.Flavour_Image_$flavour.local.1 0
SCRIPT
done <<'ROWS'
7 0
14 -32.26
ROWS

# A press held for some frames: every held frame adds 0.002, each half a second after its
# frame, so the level goes on rising after the release. `down` and `up` each run one frame;
# the press frame pours, the release frame does not.
while read -r fps held before after; do
  play_in_step "short_press_${held}_frames_at_$fps" --fps "$fps" <<SCRIPT
tap Flavour_Button_7
wait 2.5
down Liver7
expect object.Liver7.sprite handle1
expect object.Particle_7.emitting true
expect object.Ice_Sound.playing true
frames $held
up
expect object.Liver7.sprite handle
expect object.Particle_7.emitting false
expect object.Ice_Sound.playing false
expect play.b_isPartical_start false
expect play.FillAmount1 $before 0.0001
wait 0.6
expect play.FillAmount1 $after 0.0001
expect object.Flavour_Image_7.fill $after 0.0001
expect object.Next.world.0 4.45
SCRIPT
done <<'ROWS'
60 11 0 0.024
60 25 0 0.052
30 5 0 0.012
30 20 0.014 0.042
ROWS

# 510 pouring frames take the level past 0.99, but the last 30 steps land after the release:
# Next waits for the next pouring frame.
play_in_step next_waits_for_a_pouring_frame <<'SCRIPT'
tap Flavour_Button_7
wait 2.5
down Liver7
frames 509
up
expect play.FillAmount1 0.96 0.005
wait 0.6
expect play.FillAmount1 1.02 0.005
expect object.Next.world.0 4.45
expect object.Next.tweens 0
down Liver7
expect object.Next.tweens 1
expect play.FillAmount1 1
wait 0.7
expect object.Next.world.0 2.42 0.0001
SCRIPT

# A continuous pour: at 60 frames a second the level reaches 0.99 after about 525 frames
# (8.75 s); at 30 after about 510 frames, which is 17 s, about twice as long. Holding on past
# full keeps the pour going and the level at 1, the picture full.
while read -r fps not_yet; do
  play_in_step "continuous_pour_at_$fps" --fps "$fps" <<SCRIPT
tap Flavour_Button_7
wait 2.5
down Liver7
frames $not_yet
expect object.Next.tweens 0
expect play.FillAmount1 0.98 0.01
frames 10
expect object.Next.tweens 1
wait 1
expect play.FillAmount1 1.002 0.0001
expect object.Flavour_Image_7.fill 1
expect object.Liver7.sprite handle1
expect object.Particle_7.emitting true
expect object.Ice_Sound.playing true
expect play.b_isPartical_start true
expect object.Next.world.0 2.42 0.0001
up
wait 1
expect object.Flavour_Image_7.fill 1
expect object.Ice_Sound.playing false
SCRIPT
done <<'ROWS'
60 520
30 505
ROWS

# The back key leads to the decoration at any level, also before a flavour is chosen; coming
# back, the glass is empty, nothing pours and the choices are kept. Rows: what comes before
# the key | what the restart shows besides.
while IFS='|' read -r name before_key after_restart; do
  play_in_step "back_key_$name" <<SCRIPT
$(printf '%b' "$before_key")
key_down back
expect scene Scen4
key_up back
up
load Scene3
frames 1
expect play.b_isPartical_start false
expect play.FillAmount1 0
expect object.Ice_Sound.playing false
expect object.Canv.active true
expect play.Glass_Shape 6
expect play.Cap_Shape 5
expect object.Glass1.sprite glass_6
expect object.Cap1.sprite cap_5
$(printf '%b' "$after_restart")
SCRIPT
done <<'ROWS'
before_a_flavour|frames 1|expect play.Flavour 1\nexpect object.Liver1.sprite handle
while_pouring|tap Flavour_Button_7\nwait 2.5\ndown Liver7\nwait 3\nexpect play.b_isPartical_start true|expect play.Flavour 7\nexpect object.Liver7.sprite handle\nexpect object.Particle_7.emitting false
ROWS

# Pause and resume: the step's controls come back 0.5 s after the resume, unless the measured
# filling has ended the pour (Check_Canvas 1).
while read -r filling pour shown; do
  play_in_step "pause_${filling}_after_pouring_$pour" --filling "$filling" <<SCRIPT
tap Flavour_Button_7
wait 2.5
down Liver7
wait $pour
up
tap Paused_Menu
expect object.Canvas1.active false
expect object.DepthMask1.order 100
expect object.DepthMask4.order 100
expect object.Paused_Menu.button false
wait 1.05
expect object.P_Bg.scale.0 1
tap P_Resume_X
expect object.Paused_Menu.button true
expect object.P_Resume_X.button false
wait 0.45
expect object.Canvas1.active false
wait 0.1
expect object.Canvas1.active $shown
expect object.DepthMask1.order 3
expect object.P_Bg.scale.0 0
SCRIPT
done <<'ROWS'
frames 1 true
particles 0.5 true
particles 5 false
ROWS

# The measured filling: the stream follows the lever frame by frame, each drop that lands
# raises the level, and the first drop at full ends the pour and brings Next in.
play_in_step measured_stream_and_full_glass --filling particles <<'SCRIPT'
expect object.Glass1.sprite glass6
expect object.Cap1.sprite cap5
expect object.Flavour.scale.1 0
tap Flavour_Button_7
wait 2.5
expect object.Flavour_Image_7.fill 0
down Liver7
expect object.Particle_7.emitting true
expect object.Ice_Sound.playing true
expect object.Liver7.sprite handle1
up
expect object.Particle_7.emitting false
expect object.Ice_Sound.playing false
expect object.Liver7.sprite handle
down Liver7
wait 1
expect play.Check_Canvas 0
expect object.Flavour.scale.1 0.45 0.4
expect object.Flavour_Image_7.fill 0.45 0.4
expect object.Next.world.0 4.45
wait 3
expect object.Flavour.scale.1 1
expect object.Flavour.scale.2 0
expect object.Flavour_Image_7.fill 1
expect play.Check_Canvas 1
expect play.b_isPartical_start false
expect object.Particle_7.emitting false
expect object.Ice_Sound.playing false
expect object.Liver7.sprite handle
expect object.Liver7.button false
expect object.Next.world.0 2.3704419 0.0001
up
SCRIPT

play_in_step measured_back_key_to_the_glass_step --filling particles <<'SCRIPT'
tap Flavour_Button_7
wait 2.5
down Liver7
wait 0.5
key_down back
expect scene Scene1
SCRIPT

# From a fresh launch, each filling: glass, cap, flavour, a full glass, Next, the decoration.
while read -r filling hold; do
  play "whole_way_with_${filling}_filling" --filling "$filling" <<SCRIPT
wait 3.1
expect scene Main_Menu
tap Play
wait 1.05
expect scene Scene1
tap Glass_Button_6
wait 0.7
tap Next
wait 0.45
expect scene Scene2
tap Cap_Button_5
wait 0.7
tap Next
expect scene Scene3
wait 0.1
tap Flavour_Button_3
wait 2.4
down Liver3
wait $hold
up
wait 0.7
tap Next
wait 0.35
expect scene Scene3
wait 0.1
expect scene Scen4
# full: the slush of glass 6 reaches the top of its picture's slush
expect object.Flavour.fill 0.804
expect object.Flavour.sprite drink_liquid_6
SCRIPT
done <<'ROWS'
frames 9.2
particles 4
ROWS
