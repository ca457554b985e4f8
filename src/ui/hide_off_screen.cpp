/*
 * Matches the children's active state to the object's height each frame; exactly at `above` counts
 * as hidden.
 */
#include "ui/hide_off_screen.h"

namespace fc {

void HideOffScreen::every_frame() {
    const bool shown = self().position().y < above;
    for (int i = 0; i < self().child_count(); ++i) {
        const ObjectRef child = self().child(i);
        if (child->active_self() != shown) child->set_active(shown);
    }
}

}  // namespace fc
