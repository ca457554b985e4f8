/*
 * Each accepted choice drops a copy at the pointer, sends it hopping into the holder and records
 * its number in the play state. create_one is the gate: Glass_1 closes it, and the end of the hop
 * calls do_false by name to open it again.
 */
#include "steps/glass_selection.h"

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

void Glass_Selection::first_frame() { create_one = true; }

void Glass_Selection::Glass_1(int value) {
    if (!create_one) return;
    ObjectRef glass = copy(Glass, input::screen_to_world(input::pointer_position()));
    glass->need<SpriteRenderer>().set_sprite(glass_sp[value - 1]);
    // The jump takes its start in the tween step, after the copy has moved under the holder.
    tween::jump_to(glass, {0, -2.22f, 0},
                   {.height = 0.4f, .jumps = 1, .seconds = 0.6f, .ease = Ease::linear, .on_complete = {*this, "do_false"}});
    glass->set_parent(find("glass_p")->ref(), true);
    find("Glass_Click")->need<AudioSource>().play();
    auto& play = GameManager::Instance();
    play.Glass_Shape = value;
    find("Particle_" + std::to_string(play.Glass_Shape))->need<ParticleEmitter>().play();
    bring_in_next(Next);
    create_one = false;
}

void Glass_Selection::do_false() {
    // The copy that has just landed was parented last, so it is the child that stays.
    keep_newest_child(*find("glass_p"));
    create_one = true;
}

}  // namespace fc
