/*
 * Prepares the glass choice on the first frame, then leaves for the cap step through a sequence
 * that Next_Level starts by name.
 */
#include "steps/scene1.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "steps/hint_panel.h"
#include "steps/next_button.h"

namespace fc {

namespace {

// The slide in lasts 1 s, so a back_after of 1.0 turns the panel round as it arrives.
constexpr HintSlide kGlassHint{.out_x = 2358, .in_x = 1500, .in_space = tween::Space::local, .back_after = 1.0f};

}  // namespace

void Scene1::first_frame() {
    GameManager::Instance().Check_Canvas = 1;
    set_drawing_order(*find("Particle"), 9);
    set_drawing_order(*find("Particle_leaf"), 3);
    order_glass_bursts(7);
    slide_hint_panel(Container, kGlassHint);
    // Zero stands for no choice, since glasses count from 1.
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
