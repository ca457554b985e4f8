#include "steps/scene2.h"

#include <string>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "ui/paused_menu.h"

namespace fc {

void Scene2::created() {
    Glass->need<SpriteRenderer>().set_sprite(glass_sp[GameManager::Instance().Glass_Shape - 1]);
}

void Scene2::first_frame() {
    set_drawing_order(*find("Particle_1"), 9);
    set_drawing_order(*find("Particle_leaf"), 3);
    GameManager::Instance().Cap_Shape = 0;
    for (int n = 1; n <= 25; ++n) set_drawing_order(*find("Particle_" + std::to_string(n)), 9);
    // As in the glass step: the slide in replaces the quick move at once, and the delayed
    // third move takes the panel out again.
    tween::move_to(Container, {.x = 2834}, {.seconds = 0.1f, .ease = Ease::linear, .space = tween::Space::local});
    tween::move_to(Container, {.x = 1563.0464f}, {.seconds = 1.0f, .ease = Ease::linear, .space = tween::Space::world});
    tween::move_to(Container, {.x = 2834}, {.seconds = 1.0f, .delay = 1.2f, .ease = Ease::linear, .space = tween::Space::local});
}

void Scene2::Paused_Fun() {
    Canvas1->set_active(false);
    open_step_pause_panel();
}

void Scene2::Resume_Fun() {
    start("active");
    close_step_pause_panel();
}

Sequence Scene2::active() {
    co_await wait(0.5f);
    Canvas1->set_active(true);
}

void Scene2::Next_Level() {
    find("Click_Sound")->need<AudioSource>().play();
    load_scene("Scene3");
}

}  // namespace fc
