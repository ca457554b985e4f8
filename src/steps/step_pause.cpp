/*
 * Pairs a step's canvas with the pause panel, leaving the canvas's return to the step's own
 * `active`.
 */
#include "steps/step_pause.h"

#include "ui/paused_menu.h"

namespace fc {

void pause_hiding(const ObjectRef& canvas) {
    canvas->set_active(false);
    open_step_pause_panel();
}

void resume_with_active(Component& step) {
    step.start("active");
    close_step_pause_panel();
}

}  // namespace fc
