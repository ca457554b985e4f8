/*
 * Sends a copy of the chosen cap jumping onto the glass and records the choice in Cap_Shape.
 * create_one is the gate: Select_Cap closes it, and the tween's completion message do_false opens
 * it again.
 */
#include "steps/cap_selection.h"

#include <string>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "steps/next_button.h"

namespace fc {

void Cap_Selection::first_frame() { create_one = true; }

void Cap_Selection::Select_Cap(int value2) {
    if (!create_one) return;
    ObjectRef cap = copy(Cap, input::screen_to_world(input::pointer_position()));
    // Choices count from 1, so value2 = 3 shows cap_sp[2]; 0 would index before the list.
    cap->need<SpriteRenderer>().set_sprite(cap_sp[value2 - 1]);
    // The jump takes its start in the tween step, after the copy has moved under "cap_p".
    tween::jump_to(cap, {0, 0.29f, 0},
                   {.height = 0.4f, .jumps = 1, .seconds = 0.6f, .ease = Ease::linear, .on_complete = {*this, "do_false"}});
    cap->set_parent(find("cap_p")->ref(), true);
    find("Cap_Click")->need<AudioSource>().play();
    auto& play = GameManager::Instance();
    play.Cap_Shape = value2;
    find("Particle_" + std::to_string(play.Glass_Shape))->need<ParticleEmitter>().play();
    bring_in_next(Next);
    create_one = false;
}

void Cap_Selection::do_false() {
    // An earlier cap stays under "cap_p" during the jump and goes only now.
    keep_newest_child(*find("cap_p"));
    create_one = true;
}

}  // namespace fc
