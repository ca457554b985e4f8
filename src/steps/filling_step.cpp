#include "steps/filling_step.h"

#include <string>

#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "steps/step_pause.h"

namespace fc {

namespace {

// The masks that hide the pour behind the machine would cover the pause panel.
constexpr int kMasksInFront = 100;
constexpr int kMasksBehind = 3;

}  // namespace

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
    set_mask_orders(kMasksInFront);
    pause_hiding(Canvas1);
}

void FillingStep::Resume_Fun() { resume_with_active(*this); }

Sequence FillingStep::active() {
    co_await wait(kCanvasReturn);
    Canvas1->set_active(GameManager::Instance().Check_Canvas != 1);
    set_mask_orders(kMasksBehind);
}

void FillingStep::Active_Canvas() {
    Canvas1->set_active(true);
    Text1->set_active(false);
}

}  // namespace fc
