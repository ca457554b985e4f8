/*
 * Shows the glass picked in the step before, clears the cap choice and hides or returns Canvas1
 * around a pause. The glass is set in created, ahead of the first-frame work.
 */
#include "steps/scene2.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "steps/hint_panel.h"
#include "steps/next_button.h"
#include "steps/step_pause.h"

namespace fc {

namespace {

// The slide in lasts 1 s, so the panel rests 0.2 s before leaving at 1.2. Here in_x is a world
// position, while out_x stays local.
constexpr HintSlide kCapHint{.out_x = 2834, .in_x = 1563.0464f, .in_space = tween::Space::world, .back_after = 1.2f};

}  // namespace

void Scene2::created() { Glass->need<SpriteRenderer>().set_sprite(glass_sp[GameManager::Instance().Glass_Shape - 1]); }

void Scene2::first_frame() {
    set_drawing_order(*find("Particle_1"), 9);
    set_drawing_order(*find("Particle_leaf"), 3);
    GameManager::Instance().Cap_Shape = 0;
    order_glass_bursts(9);
    slide_hint_panel(Container, kCapHint);
}

void Scene2::Paused_Fun() { pause_hiding(Canvas1); }
void Scene2::Resume_Fun() { resume_with_active(*this); }

Sequence Scene2::active() {
    co_await wait(kCanvasReturn);
    Canvas1->set_active(true);
}

void Scene2::Next_Level() {
    find("Click_Sound")->need<AudioSource>().play();
    load_scene("Scene3");
}

}  // namespace fc
