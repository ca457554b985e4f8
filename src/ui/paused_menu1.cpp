#include "ui/paused_menu1.h"

#include <string_view>

#include "links/build_settings.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "ui/paused_menu.h"

namespace fc {

namespace {

constexpr Vec3 kStretchedOpen{1.2f, 1.5f, 1};
constexpr float kAdsSeconds = 3.0f;

// The controls each step shows while it is played. The step component has the same name as
// its object. They are read through the components' field tables, so a step that is not in
// this scene, or not in this build, is simply passed over.
struct StepControls {
    std::string_view step;
    std::string_view fields[2];
};

constexpr StepControls kStepControls[] = {
    {"Scene1", {"Canvas1"}},
    {"Scene2", {"Canvas1"}},
    {"Scene3", {"can"}},  // only its first three entries, whatever its length
    {"Scene4", {"canvas", "canvas2"}},
};

void show_field(Component& step, const FieldSlot& slot, bool on) {
    void* value = slot.address(step);
    if (slot.kind == &field_kind<ObjectRef>()) {
        (*static_cast<ObjectRef*>(value))->set_active(on);
    } else if (slot.kind == &field_kind<List<ObjectRef>>()) {
        auto& list = *static_cast<List<ObjectRef>*>(value);
        for (int i = 0; i < 3; ++i) list[i]->set_active(on);  // fewer than three ends the opening here
    }
}

void show_step_controls(bool on) {
    for (const StepControls& s : kStepControls) {
        const ObjectRef object = find(s.step);
        if (!object) continue;
        Component* step = object->get(s.step);
        if (!step) continue;
        for (std::string_view name : s.fields)
            if (!name.empty())
                if (const FieldSlot* slot = step->type().table.field(name)) show_field(*step, *slot, on);
    }
}

}  // namespace

void Paused_Menu1::Paused_Fun() {
    tween::scale_to(find("P_Bg"), tween::Axes::all(kStretchedOpen), {.seconds = kPanelSeconds, .ease = Ease::easeOutBack});
    set_pause_buttons(true);
    show_step_controls(false);
    ads_caller->set_active(true);
    start("deactive_ads");
}

// Closing is the same as the steps' own; only the controls come back here, at once.
void Paused_Menu1::Resume_Fun() {
    close_step_pause_panel();
    show_step_controls(true);
}

Sequence Paused_Menu1::deactive_ads() {
    co_await wait(kAdsSeconds);
    ads_caller->set_active(false);
}

Sequence Paused_Menu1::Home_Fun() {
    lock_pause_panel(true);
    if (const ObjectRef holder = find("Canvas2")) destroy(holder);
    co_await wait(1.0f);
    load_scene("main_menu");
}

Sequence Paused_Menu1::Restart_Fun() {
    lock_pause_panel(true);
    log_info("Reload the Current Scene ");
    co_await wait(1.0f);
    load_scene(current_scene_index());
}

void Paused_Menu1::more_game() { app::open_address(build::developer_page); }

}  // namespace fc
