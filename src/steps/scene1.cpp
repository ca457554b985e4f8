#include "steps/scene1.h"

#include <string>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace fc {

void Scene1::first_frame() {
    GameManager::Instance().Check_Canvas = 1;
    set_drawing_order(*find("Particle"), 9);
    set_drawing_order(*find("Particle_leaf"), 3);
    for (int n = 1; n <= 25; ++n) set_drawing_order(*find("Particle_" + std::to_string(n)), 7);
    // The quick first move is replaced at once by the slide in; the third one, waiting for
    // its delay, takes the panel back out after a second on screen.
    tween::move_to(Container, {.x = 2358}, {.seconds = 0.1f, .ease = Ease::linear, .space = tween::Space::local});
    tween::move_to(Container, {.x = 1500}, {.seconds = 1.0f, .ease = Ease::linear, .space = tween::Space::local});
    tween::move_to(Container, {.x = 2358}, {.seconds = 1.0f, .delay = 1.0f, .ease = Ease::linear, .space = tween::Space::local});
    GameManager::Instance().Glass_Shape = 0;
}

void Scene1::Next_Level() {
    find("Click_Sound")->need<AudioSource>().play();
    start("next");
}

Sequence Scene1::next() {
    co_await wait(0.4f);
    load_scene("Scene2");
}

}  // namespace fc
