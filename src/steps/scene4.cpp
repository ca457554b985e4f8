/*
 * Polls three choices in the play state and slides Next in once each is above zero. first_frame
 * clears them and arms go_next before the polling, so choices from an earlier drink don't count.
 * Reset and restart share clear_decorations, while back removes the glass and straw and leaves the
 * scene.
 */
#include "steps/scene4.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "steps/creat_fruit.h"
#include "steps/decor_buttons.h"
#include "ui/paused_menu.h"

namespace fc {

namespace {

void slide_in_next(const ObjectRef& next, float delay) {
    tween::move_to(next, {.x = 2.3704419f}, {.seconds = 0.5f, .delay = delay, .ease = Ease::linear});
}

}  // namespace

void Scene4::first_frame() {
    auto& play = GameManager::Instance();
    play.Stra_Sel = 0;
    play.Fruits_Sel = 0;
    play.Sticker_Sel = 0;
    set_drawing_order(*find("Particle_Star"), 7);
    set_drawing_order(*find("Particle_Star2"), 7);
    set_drawing_order(*find("Particle_1"), 9);
    go_next = true;
    canvas2 = find("Canvas2");
}

void Scene4::every_frame() {
    const auto& play = GameManager::Instance();
    if (play.Stra_Sel > 0 && play.Fruits_Sel > 0 && play.Sticker_Sel > 0 && go_next) {
        slide_in_next(Next_Btn, 0.5f);
        // Disarmed here, or the slide would start afresh on every later frame. A reset doesn't arm
        // it again, so Next stays in.
        go_next = false;
    }
}

void Scene4::open_panel(const ObjectRef& panel) {
    find("Click_Sound")->need<AudioSource>().play();
    panel->set_active(true);
    // With the category buttons off, a second panel can't be opened from them over this one.
    set_category_buttons(false);
}

void Scene4::Show_Stras() { open_panel(Show_Stra); }
void Scene4::Show_Fruits() { open_panel(Show_Fruit); }
void Scene4::Show_Sticker() { open_panel(Sticker); }

// Acts apart from go_next: if the choices are completed later, every_frame still starts its own
// slide to the same x.
void Scene4::Enable_Btn() {
    slide_in_next(Next_Btn, 3.0f);
    Sticker_icon->set_active(true);
    Fruit_icon->set_active(true);
    Stra_icon->set_active(true);
    Next_Btn->set_active(true);
    Reset_icon->set_active(true);
    Pause_Menu->set_active(true);
    Object& holder = *find("Glass_2");
    // Covers the direct children of "Glass_2", the same objects that clear_decorations destroys.
    for (int i = 0; i < holder.child_count(); ++i) holder.child(i)->need<BoxCollider>().enabled = true;
}

void Scene4::clear_decorations() {
    set_drawing_order(*Change_Sticker, 0);
    set_drawing_order(*Change_Stra, 0);
    // Destruction waits for the end of the frame, so the count holds during the loop.
    Object& holder = *find("Glass_2");
    for (int i = 0; i < holder.child_count(); ++i) destroy(holder.child(i));
    // The fruits are removed from "Glass1", a different holder, so the loop above doesn't reach
    // them.
    remove_placed_fruits(*find("Glass1"));
}

void Scene4::Reset() { clear_decorations(); }

void Scene4::Next_Level() {
    find("Click_Sound")->need<AudioSource>().play();
    start("next");
}

Sequence Scene4::next() {
    co_await wait(0.5f);
    load_scene("Scene5");
}

Sequence Scene4::Back_Fun() {
    // The glass and the straw go at once, so nothing of the scene may be pressed in the last
    // second: Reset and the straws would reach for them.
    lock_pause_panel(true);
    canvas->set_active(false);
    destroy(Glass);
    destroy(Change_Stra);
    co_await wait(1.0f);
    // The index less one is the scene listed just before this one, whichever scene the player came
    // from.
    load_scene(current_scene_index() - 1);
}

// Unlike back, this keeps the straw object, because clear_decorations still sets its drawing order
// after the wait.
Sequence Scene4::Restart_Fun() {
    lock_pause_panel(true);
    co_await wait(1.0f);
    close_step_pause_panel();
    clear_decorations();
}

void Scene4::Paused_Fun() { open_step_pause_panel(); }
void Scene4::Resume_Fun() { close_step_pause_panel(); }

}  // namespace fc
