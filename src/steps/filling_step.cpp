#include "steps/filling_step.h"

#include <string>

#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "ui/paused_menu.h"

namespace fc {

ObjectRef chosen_lever() { return find("Liver" + std::to_string(GameManager::Instance().Flavour)); }
ObjectRef chosen_stream() { return find("Particle_" + std::to_string(GameManager::Instance().Flavour)); }

static void set_mask_orders(int order) {
    for (int n = 1; n <= 4; ++n) set_drawing_order(*find("DepthMask" + std::to_string(n)), order);
}

void FillingStep::start_filling(bool empty_glass) {
    auto& play = GameManager::Instance();
    // A scene left while the lever was held (back key, pause panel) would otherwise come
    // back pouring with no finger on the lever and no stream.
    play.b_isPartical_start = false;
    play.Check_Canvas = 0;
    set_drawing_order(*find("Particle_Star"), 9);
    if (empty_glass) play.FillAmount1 = 0.0f;
    for (int n = 1; n <= 16; ++n) set_drawing_order(*find("Particle_" + std::to_string(n)), 5);
}

void FillingStep::Paused_Fun() {
    set_mask_orders(100);
    Canvas1->set_active(false);
    open_step_pause_panel();
}

void FillingStep::Resume_Fun() {
    start("active");
    close_step_pause_panel();
}

Sequence FillingStep::active() {
    co_await wait(0.5f);
    Canvas1->set_active(GameManager::Instance().Check_Canvas != 1);
    set_mask_orders(3);
}

void FillingStep::Active_Canvas() {
    Canvas1->set_active(true);
    Text1->set_active(false);
}

}  // namespace fc
