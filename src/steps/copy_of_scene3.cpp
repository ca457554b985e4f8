/*
 * Shows the chosen glass and cap, then in every_frame brings sound, stream and lever sprite into
 * line with the shared flag b_isPartical_start. Play_Particle and Stop_Particle only set that
 * flag, so their effect appears when every_frame next runs. start_filling clears it on the first
 * frame.
 */
#include "steps/copy_of_scene3.h"

#include <string>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "platform/sprite.h"

namespace fc {

void CopyOfScene3::created() {
    const auto& play = GameManager::Instance();
    Glass->need<SpriteRenderer>().set_sprite_by_name("glass" + std::to_string(play.Glass_Shape));
    Cap->need<SpriteRenderer>().set_sprite_by_name("cap" + std::to_string(play.Cap_Shape));
}

// false keeps FillAmount1 as it stands.
void CopyOfScene3::first_frame() { start_filling(false); }

void CopyOfScene3::Play_Particle() { GameManager::Instance().b_isPartical_start = true; }

void CopyOfScene3::Stop_Particle() { GameManager::Instance().b_isPartical_start = false; }

void CopyOfScene3::every_frame() {
    auto& play = GameManager::Instance();
    if (input::back_key_held()) load_scene(2);
    auto& ice = find("Ice_Sound")->need<AudioSource>();
    if (play.b_isPartical_start) {
        // The flag stays set over many frames; the check starts the sound only when it is silent.
        if (!ice.is_playing()) ice.play();
        chosen_stream()->need<ParticleEmitter>().play();
        chosen_lever()->need<SpriteRenderer>().set_sprite_by_name("handle1");
        return;
    }
    if (ice.is_playing()) ice.stop();
    chosen_stream()->need<ParticleEmitter>().stop();
    chosen_lever()->need<SpriteRenderer>().set_sprite_by_name("handle");
    play.b_isPartical_start = false;
}

}  // namespace fc
