/*
 * Runs the pour from one shared flag: the lever's press and release set and clear it along with
 * the stream, and every_frame reads it for the sound, the lever picture and the fill. The level
 * itself lives in the play state, where Fill_Glass raises it.
 */
#include "steps/scene3.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace fc {

void Scene3::created() {
    const auto& play = GameManager::Instance();
    Glass1->need<UIImage>().sprite = Flavourimages[play.Glass_Shape - 1];
    glass2->need<UIImage>().sprite = Flavourimages[play.Glass_Shape - 1];
    Cap1->need<UIImage>().sprite = CapImag[play.Cap_Shape - 1];
}

void Scene3::first_frame() { start_filling(true); }

void Scene3::Play_Particle() {
    GameManager::Instance().b_isPartical_start = true;
    chosen_stream()->need<ParticleEmitter>().play();
}

void Scene3::Stop_Particle() {
    GameManager::Instance().b_isPartical_start = false;
    chosen_stream()->need<ParticleEmitter>().stop();
}

void Scene3::every_frame() {
    auto& play = GameManager::Instance();
    if (input::back_key_held()) load_scene("Scen4");
    auto& ice = find("Ice_Sound")->need<AudioSource>();
    // The idle look is applied again on each frame, so clearing the flag is enough to silence the
    // ice and put the lever back.
    if (!play.b_isPartical_start) {
        ice.stop();
        chosen_lever()->need<SpriteRenderer>().set_sprite_by_name("handle");
        return;
    }
    if (!ice.is_playing()) ice.play();
    chosen_lever()->need<SpriteRenderer>().set_sprite_by_name("handle1");
    // Each pouring frame starts its own sequence. At 60 frames a second about 30 are waiting at
    // once, so the level still rises by about 0.06 after the lever is let go.
    start(Fill_Glass());
    // The level is a float, the threshold a double: 0.99f itself is just above 0.99.
    if (static_cast<double>(play.FillAmount1) >= 0.99) {
        tween::move_to(find("Next"), {.x = 2.42f}, {.seconds = 0.6f, .ease = Ease::easeInBounce});
        // Sequences still waiting add to the level after this, and the next pouring frame brings
        // it back to 1.
        play.FillAmount1 = 1.0f;
    }
}

Sequence Scene3::Fill_Glass() {
    co_await wait(0.5f);
    auto& play = GameManager::Instance();
    play.FillAmount1 = play.FillAmount1 + 0.002f;
    find("Glass1")->child(0)->need<UIImage>().set_fill(play.FillAmount1);
}

}  // namespace fc
