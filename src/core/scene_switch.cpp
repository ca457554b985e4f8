/*
 * Writes the sound setting, then schedules a delayed call that loads scene 1.
 */
#include "core/scene_switch.h"

#include "platform/scenes.h"
#include "platform/settings.h"

namespace fc {

void SceneSwitch::first_frame() {
    settings::write_int("sounds", 1);
    call_later("Switch", static_cast<float>(time));
}

void SceneSwitch::Switch() { load_scene(1); }

}  // namespace fc
