/*
 * Applies a straw pick: sound and sparkle, the sprite, the number kept in GameManager, then the
 * panel gives way to the category buttons.
 */
#include "steps/stra_selection.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "steps/decor_buttons.h"

namespace fc {

void Stra_Selection::Change_Stra(int a) {
    find("Fruit_Click")->need<AudioSource>().play();
    find("Particle_Star")->need<ParticleEmitter>().play();
    // a must lie between 1 and the length of stra: 1 takes entry 0.
    find("Stra")->need<SpriteRenderer>().set_sprite(stra[a - 1]);
    GameManager::Instance().Stra_Sel = a;
    Panel->set_active(false);
    set_category_buttons(true);
}

}  // namespace fc
