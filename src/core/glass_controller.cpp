#include "core/glass_controller.h"

#include "platform/scenes.h"

namespace fc {

void Glass_Controller::first_frame() {
    scene_ = current_scene_index();
    self().keep_across_loads();
}

void Glass_Controller::scene_loading() {
    if (current_scene_index() == scene_ + 1) return;
    // Destruction waits for the end of the frame; hidden, it is neither drawn nor found.
    self().set_active(false);
    destroy(self().ref());
}

}  // namespace fc
