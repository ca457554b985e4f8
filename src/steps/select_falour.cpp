/*
 * Turns a flavour number into a sprite, a fill image in the glass and a position of the station
 * strip. Select_Flavour stores the number, swaps the pictures and hides btn; Scroll then moves the
 * strip, and its arrival calls Enable_Btn by name to show btn again.
 */
#include "steps/select_falour.h"

#include <array>
#include <string>

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace fc {

// The stations stand about 2.3 apart in the order 1, 7, 9, 2, 10, 12, 8, 16, 11, 4, 15, 6,
// 3, 13, 5, 14; these are the strip positions that bring each one to the glass.
static constexpr std::array<float, 16> kStripX{2.3f,   -4.64f, -25.31f, -18.4f, -29.93f, -23.01f, 0.0f,   -11.43f,
                                               -2.28f, -6.89f, -16.11f, -9.19f, -27.63f, -32.26f, -20.7f, -13.8f};

// Flavour 7 reads entry 6, which is 0, the same as the answer for a number out of range. A caller
// that must tell them apart checks the range itself, as Scroll does.
float strip_x_for_flavour(int flavour) { return flavour >= 1 && flavour <= 16 ? kStripX[static_cast<std::size_t>(flavour - 1)] : 0.0f; }

// 129600 is 360 times 360, so in degrees this is 360 whole turns in one tween.
static void turn(const std::string& name, float speed) { tween::rotate_by(find(name), {.z = -129600.0f}, {.speed = speed}); }

void Select_Falour::first_frame() {
    // Wheels 1 to 5 turn at speed 10, 6 to 11 at 15, and 12 to 16 at 12.
    for (int n = 1; n <= 16; ++n) turn("Rm" + std::to_string(n), n <= 5 ? 10.0f : n <= 11 ? 15.0f : 12.0f);
    turn("Rm", 12);
    turn("Rmm", 13);
}

void Select_Falour::Select_Flavour(int value) {
    auto& play = GameManager::Instance();
    play.Flavour = value;
    find("Frut_Sound")->need<AudioSource>().play();
    Canv->set_active(false);
    Text1->set_active(true);
    Flaovr->need<SpriteRenderer>().set_sprite(flovour[play.Flavour - 1]);
    Next->set_position({4.45f, -3.352922f, 0});
    start("Scroll");
    Newimage = copy(Flavourimages[play.Flavour - 1]);
    Object& glass = *find("Glass1");
    Newimage->set_parent(glass.ref(), true);
    Newimage->set_scale({1, 1, 0});
    // Scene3::Fill_Glass fills child 0 of "Glass1", so the new image has to come first or the pour
    // would raise another picture.
    Newimage->set_first_sibling();
    tween::move_to(Newimage, {.x = 0, .y = 0}, {.seconds = 0.001f, .ease = Ease::linear, .space = tween::Space::local});
    // Starts at the level already in the play state, so the pour goes on from there.
    Newimage->need<UIImage>().set_fill(play.FillAmount1);
    btn->set_active(false);
}

Sequence Select_Falour::Scroll() {
    co_await wait(0.3f);
    // Read after the wait, so this is the flavour chosen by then, not necessarily the one that
    // started the sequence.
    const int flavour = GameManager::Instance().Flavour;
    if (flavour < 1 || flavour > 16) co_return;  // no row of the table: the strip stays
    tween::move_to(Scroll_F, {.x = strip_x_for_flavour(flavour)},
                   {.seconds = 2.0f, .ease = Ease::linear, .on_complete = {object(), "Enable_Btn"}});
}

void Select_Falour::Enable_Btn() { btn->set_active(true); }

void Select_Falour::Next_Level() {
    find("Click_Sound")->need<AudioSource>().play();
    start("next");
}

Sequence Select_Falour::next() {
    co_await wait(0.4f);
    load_scene("Scen4");
}

}  // namespace fc
