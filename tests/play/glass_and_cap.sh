# The glass and cap steps: the first choice, taps while a choice is in the air, a second
# choice replacing the first, the hint panels, Next of each step, and the cap step's pause.
# Alone, from the top folder: bash tests/play/glass_and_cap.sh build/frostcup assets (or ctest --test-dir build -R play.glass_and_cap)
source "$(dirname "$0")/lib.bash"

play glass_first_choice --scene Scene1 <<'SCRIPT'
frames 1
expect play.Glass_Shape 0
expect play.Check_Canvas 1
expect object.Particle.order 9
expect object.Particle_leaf.order 3
expect object.Particle_1.order 7
expect object.Particle_25.order 7
expect object.Next.world.0 11
tap Glass_Button_3
expect play.Glass_Shape 3
expect object.Glass_Click.playing true
expect object.Particle_3.emitting true
expect object.Particle_4.emitting false
expect count.Glass_Copy 1
expect object.Glass_Copy.parent glass_p
expect object.Glass_Copy.sprite glass_3
wait 0.25
# halfway in: the move to x 2.370442 takes 0.5 s, y stays
expect object.Next.world.0 6.69 0.1
wait 0.25
expect object.Next.world.0 2.370442 0.001
expect object.Next.world.1 -1.1111 0.001
wait 0.15
# landed: on the holder, exactly at the jump's end point
expect object.Glass_Copy.local.0 0
expect object.Glass_Copy.local.1 -2.22
tap Glass_Button_16
expect play.Glass_Shape 16
SCRIPT

# The copy starts from wherever the pointer is, in world units of the camera.
play glass_starts_at_pointer --scene Scene1 <<'SCRIPT'
frames 1
move 1700 900
send Glass_Selection Glass_1 5
expect object.Glass_Copy.world.0 6.8519 0.001
expect object.Glass_Copy.world.1 3.3333 0.001
expect object.Glass_Copy.sprite glass_5
expect play.Glass_Shape 5
tap Glass_Button_1
expect play.Glass_Shape 5
SCRIPT

play glass_tap_in_the_air_then_second_choice --scene Scene1 <<'SCRIPT'
frames 1
tap Glass_Button_3
wait 0.35
# the first glass is still in the air: this tap changes nothing
expect object.Glass_Click.playing false
tap Glass_Button_7
expect play.Glass_Shape 3
expect count.Glass_Copy 1
expect object.glass_p.children 1
expect object.Glass_Click.playing false
expect object.Particle_7.emitting false
wait 0.3
# after the landing a new choice is taken; both glasses are in the holder during its jump
tap Glass_Button_7
expect play.Glass_Shape 7
expect object.Particle_7.emitting true
expect object.glass_p.children 2
expect count.Glass_Copy 2
wait 0.3
expect object.glass_p.children 2
wait 0.35
expect object.glass_p.children 1
expect count.Glass_Copy 1
expect object.Glass_Copy.sprite glass_7
expect object.Next.world.0 2.370442 0.001
SCRIPT

play glass_hint_panel --scene Scene1 <<'SCRIPT'
expect object.Container.local.0 2358
# in for one second and straight back out over the next
wait 0.5
expect object.Container.local.0 1929 20
wait 0.5
expect object.Container.local.0 1500 20
wait 0.5
expect object.Container.local.0 1929 20
wait 0.55
expect object.Container.local.0 2358
SCRIPT

play glass_next_waits_then_cap_step --scene Scene1 <<'SCRIPT'
frames 1
tap Glass_Button_3
wait 0.7
tap Next
expect object.Click_Sound.playing true
wait 0.3
expect scene Scene1
wait 0.15
expect scene Scene2
frames 1
expect object.Glass.sprite glass_3
expect play.Cap_Shape 0
expect play.Glass_Shape 3
expect object.Particle_1.order 9
expect object.Particle_25.order 9
expect object.Particle_leaf.order 3
SCRIPT

# Entering the glass step again forgets the glass until a new choice.
play glass_step_again --scene Scene1 <<'SCRIPT'
frames 1
tap Glass_Button_9
expect play.Glass_Shape 9
load Scene1
frames 1
expect play.Glass_Shape 0
SCRIPT

play cap_first_choice_and_tap_in_the_air --scene Scene2 <<'SCRIPT'
frames 1
# straight into the cap step: the starting glass, 14
expect object.Glass.sprite glass_14
expect play.Cap_Shape 0
expect object.Next.world.0 11
tap Cap_Button_5
expect play.Cap_Shape 5
expect object.Cap_Click.playing true
expect object.Particle_14.emitting true
expect object.Cap_Copy.parent cap_p
expect object.Cap_Copy.sprite cap_5
wait 0.3
expect object.Cap_Click.playing false
tap Cap_Button_2
expect play.Cap_Shape 5
expect count.Cap_Copy 1
expect object.Cap_Click.playing false
wait 0.2
expect object.Next.world.0 2.370442 0.001
# the shake waits for its second, then runs for half a second
expect object.Next.tweens 1
wait 0.2
expect object.Cap_Copy.local.0 0
expect object.Cap_Copy.local.1 0.29
wait 0.85
expect object.Next.tweens 0
expect object.Next.scale.0 1
SCRIPT

play cap_second_choice_replaces_first --scene Scene2 <<'SCRIPT'
frames 1
tap Cap_Button_5
wait 0.7
move 300 1000
send Cap_Selection Select_Cap 11
# the new cap springs from the pointer; the old one stays until the new one lands
expect object.cap_p.children 2
expect play.Cap_Shape 11
wait 0.55
expect object.cap_p.children 2
wait 0.1
expect object.cap_p.children 1
expect count.Cap_Copy 1
expect object.Cap_Copy.sprite cap_11
expect object.Cap_Copy.local.1 0.29
expect object.Next.world.0 2.370442 0.001
SCRIPT

play cap_starts_at_pointer --scene Scene2 <<'SCRIPT'
frames 1
move 1700 900
send Cap_Selection Select_Cap 4
expect object.Cap_Copy.world.0 6.8519 0.001
expect object.Cap_Copy.world.1 3.3333 0.001
wait 0.7
expect object.Cap_Copy.local.0 0
expect object.Cap_Copy.local.1 0.29
SCRIPT

# A cap number outside the list ends the choice after the copy: template picture, spawn
# point, taps still accepted.
play cap_number_outside_the_list --scene Scene2 <<'SCRIPT'
frames 1
move 1700 900
send Cap_Selection Select_Cap 13
expect count.Cap_Copy 1
expect object.Cap_Copy.sprite cap_8
expect object.cap_p.children 0
expect play.Cap_Shape 0
wait 0.7
expect object.Cap_Copy.world.0 6.8519 0.001
tap Cap_Button_2
expect play.Cap_Shape 2
SCRIPT

play cap_pause_and_resume --scene Scene2 <<'SCRIPT'
frames 1
expect object.P_Bg.scale.0 0
expect object.P_Resume_X.button false
tap Paused_Menu
expect object.Canvas1.active false
expect object.Paused_Menu.button false
expect object.P_Resume_X.button true
wait 0.45
expect object.P_Bg.scale.0 0
wait 0.6
expect object.P_Bg.scale.0 1
expect object.P_Bg.scale.1 1
tap P_Resume_X
expect object.Paused_Menu.button true
expect object.P_Resume_X.button false
expect object.Canvas1.active false
wait 0.45
expect object.Canvas1.active false
wait 0.1
expect object.Canvas1.active true
expect object.P_Bg.scale.0 0
SCRIPT

play cap_hint_panel --scene Scene2 <<'SCRIPT'
expect object.Container.local.0 2834
# in for one second, a rest of 0.2 s, and back out over the next second
wait 1.05
expect object.Container.world.0 1563.0464 0.01
wait 0.15
expect object.Container.world.0 1563.0464 0.01
wait 0.3
expect object.Container.local.0 1925 30
wait 0.8
expect object.Container.local.0 2834
SCRIPT

play cap_next_is_immediate --scene Scene2 <<'SCRIPT'
frames 1
tap Cap_Button_3
wait 0.7
tap Next
expect scene Scene3
expect play.Cap_Shape 3
SCRIPT

# From a fresh launch: splash, menu, glass, cap, into the flavour step with both choices.
play whole_way_to_the_flavour_step <<'SCRIPT'
wait 3.1
expect scene Main_Menu
tap Play
wait 1.05
expect scene Scene1
wait 0.1
tap Glass_Button_12
wait 0.7
tap Next
wait 0.45
expect scene Scene2
expect object.Glass.sprite glass_12
wait 0.1
tap Cap_Button_7
wait 0.7
tap Next
expect scene Scene3
expect play.Glass_Shape 12
expect play.Cap_Shape 7
SCRIPT
