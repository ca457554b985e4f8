/*
 * Turns stream hits into a rising y scale on "Flavour"; the first hit that finds the level full
 * ends the pour and clears the shared pour flag.
 */
#include "steps/particle_collision.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "steps/filling_step.h"

namespace fc {

void Particle_Collision::particle_hit(Object& /*emitter*/) {
    auto& play = GameManager::Instance();
    const ObjectRef level = find("Flavour");
    const Vec3 scale = level->scale();
    if (scale.y < 1.0f) {
        play.Check_Canvas = 0;
        // The target is 0.2 above the scale read at this hit, not above an earlier target: 0.4
        // aims at 0.6.
        tween::scale_update(level, {.x = 1, .y = scale.y + 0.2f});
        return;
    }
    auto& done = find("Particle_Sound")->need<AudioSource>();
    if (!done.is_playing()) done.play();
    play.Check_Canvas = 1;
    find("Particle_Star")->need<ParticleEmitter>().play();
    find("Ice_Sound")->need<AudioSource>().stop();
    chosen_stream()->need<ParticleEmitter>().stop();
    // A last step can overshoot, as 0.9 aims at 1.1, so y is pinned to 1.
    level->set_scale({1, 1, 0});
    chosen_lever()->need<SpriteButton>().enabled = false;
    tween::move_to(Next, {.x = 2.3704419f}, {.seconds = 0.5f, .ease = Ease::linear});
    chosen_lever()->need<SpriteRenderer>().set_sprite_by_name("handle");
    play.b_isPartical_start = false;
}

}  // namespace fc
