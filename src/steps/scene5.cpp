/*
 * Drives the drink from press and release: a press plays the sound and the glass animation, a
 * release halts both. The first press also brings in three controls, guarded by move_btn. Each
 * control clicks at once and acts a second later through a sequence started by name; replay and
 * home both clear away "Canvas2" before the menu loads.
 */
#include "steps/scene5.h"

#include "core/game_manager.h"
#include "links/ads_ids.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace fc {

namespace {

constexpr float kTextX = -0.1107354f;
constexpr float kControlsX = -2.43079f;

// Every "Canvas2", also a hidden one or a second one left by a decoration step that was
// entered twice: the menu and the next drink must show nothing of this one. A drink started
// on its own has none, and home still goes home.
void leave_for_menu() {
    destroy_every("Canvas2");
    load_scene("Main_Menu");
}

}  // namespace

void Scene5::created() {
    // Straws count from 1, so straw 2 takes entry 1 and a choice must have been made before this
    // step.
    Stra->need<SpriteRenderer>().set_sprite(stra_sp[GameManager::Instance().Stra_Sel - 1]);
    Object& flavours = *find("Flavours");
    const ObjectRef panel = find("Panel_g2");
    flavours.set_parent(panel->ref(), true);
    // Set after the change of parent, so the local scale ends at 1 whatever the move made of it.
    flavours.set_scale({1, 1, 1});
    move_btn = true;
}

void Scene5::first_frame() {
    set_drawing_order(*find("Particle_1"), 7);
    tween::move_to(Text1, {.x = kTextX, .y = 3.14f}, {.seconds = 0.7f, .ease = Ease::easeInBounce});
    // The ping-pong has no end: the text goes to 0.9 in 0.8 s, back in another 0.8 s, and so on.
    tween::scale_to(Text1, {0.9f, 0.9f, 0.0f}, {.seconds = 0.8f, .ease = Ease::easeInElastic, .loop = LoopKind::pingPong});
}

void Scene5::every_frame() {
    // move_btn is tested first, so "Glass1" is no longer looked up once the controls are in.
    if (move_btn && find("Glass1")->scale().y <= -300.0f) move_btn = false;
}

void Scene5::Drink_Slush() {
    auto& sound = find("Drink_Sound")->need<AudioSource>();
    if (!sound.is_playing()) sound.play();
    tween::move_to(Text1, {.x = kTextX, .y = 5.14f}, {.seconds = 0.5f, .ease = Ease::easeInBounce});
    find("Glass1")->need<Animation>().play();
    // Later sips end here: they repeat the sound, the hint's move and the animation, but leave the
    // controls alone.
    if (!move_btn) return;
    // The three moves start together and last 0.8, 1.0 and 1.4 s, so the controls arrive one after
    // another.
    tween::move_to(Replay, {.x = kControlsX, .y = 0.4934151f}, {.seconds = 0.8f, .ease = Ease::easeInBounce});
    tween::move_to(Home, {.x = kControlsX, .y = -1.156582f}, {.seconds = 1.0f, .ease = Ease::easeInElastic});
    tween::move_to(Rate, {.x = kControlsX, .y = -2.655905f}, {.seconds = 1.4f, .ease = Ease::easeInExpo});
    move_btn = false;
}

void Scene5::Drink_Slush_Stop() {
    auto& sound = find("Drink_Sound")->need<AudioSource>();
    if (sound.is_playing()) sound.stop();
    // Paused rather than stopped, so the next press carries on from the same point.
    find("Glass1")->need<Animation>().pause();
}

void Scene5::Replay_1() {
    find("Click_Sound")->need<AudioSource>().play();
    start("replay");
}

void Scene5::Home1() {
    find("Click_Sound")->need<AudioSource>().play();
    start("home");
}

void Scene5::Rate_Us() {
    find("Click_Sound")->need<AudioSource>().play();
    start("rate");
}

Sequence Scene5::replay() {
    co_await wait(1.0f);
    leave_for_menu();
}

Sequence Scene5::home() {
    co_await wait(1.0f);
    leave_for_menu();
}

Sequence Scene5::rate() {
    co_await wait(1.0f);
    app::open_address(AdsIds::store_page(app::package_identifier()));
}

}  // namespace fc
