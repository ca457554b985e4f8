/*
 * Runs the main menu. The first frame resets Check_Canvas, makes sure the music plays and starts
 * the play button's endless shake. The Play and more-games handlers sound a click and start a
 * sequence, which waits a second before it loads the scene or opens the address.
 */
#include "ui/main_menu.h"

#include "core/game_manager.h"
#include "links/build_settings.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace fc {

static void shake_play_button(const ObjectRef& button, float seconds) {
    tween::shake_scale(button, Vec3{0.2f, 0.2f, 0.0f}, {.seconds = seconds, .delay = 1.0f, .ease = Ease::easeInBounce});
}

void Main_Menu::first_frame() {
    GameManager::Instance().Check_Canvas = 0;
    // The music lives on from the splash; coming back to the menu must not restart it.
    auto& music = find("Bg_Sound")->need<AudioSource>();
    if (!music.is_playing()) music.play();
    set_drawing_order(*find("Particle_ice"), 7);
    shake_play_button(Button, 0.5f);
    start("Shake");
}

// Starts itself again, which keeps the shake going. Each shake has a 1 s delay of its own, so they
// begin about 1, 3 and 5 s after the first frame, and each ends before the next is set up.
Sequence Main_Menu::Shake() {
    co_await wait(2.0f);
    shake_play_button(Button, 0.3f);
    start("Shake");
}

void Main_Menu::Play() {
    // Changes at the press, a second before the scene does.
    GameManager::Instance().Check_Canvas = 1;
    find("Play_Sound")->need<AudioSource>().play();
    start("play");
}

Sequence Main_Menu::play() {
    co_await wait(1.0f);
    load_scene("Scene1");
}

void Main_Menu::More1() {
    find("Play_Sound")->need<AudioSource>().play();
    start("more");
}

Sequence Main_Menu::more() {
    co_await wait(1.0f);
    app::open_address(build::developer_page);
}

Sequence Main_Menu::policy() {
    co_await wait(1.0f);
    app::open_address(build::privacy_policy);
}

}  // namespace fc
