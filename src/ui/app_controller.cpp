/*
 * Converts lengths by a plain ratio, width and height separately, and sets one state across a
 * whole list. The screen size is read on every call, so results follow a change of resolution.
 */
#include "ui/app_controller.h"

#include "platform/app.h"

namespace fc {

// The arithmetic stays in 32-bit floats, step by step, so results match the reference device.
static float screen_w() { return static_cast<float>(app::screen_width()); }
static float screen_h() { return static_cast<float>(app::screen_height()); }

// On a screen 1920 pixels wide, 640 becomes 50 percent, then 0.5, then 960 pixels.
float AppController::getMWidth(float pWidth) { return ((pWidth * 100.0f / 1280.0f) / 100.0f) * screen_w(); }
float AppController::getMHeight(float pHeight) { return ((pHeight * 100.0f / 720.0f) / 100.0f) * screen_h(); }
float AppController::getRWidth(float pWidth) { return ((pWidth * 100.0f / screen_w()) / 100.0f) * 1280.0f; }
float AppController::getRHeight(float pHeight) { return ((pHeight * 100.0f / screen_h()) / 100.0f) * 720.0f; }

// The flag is the new state itself, so true switches the objects on.
void AppController::ButtonsOff(const List<ObjectRef>& offButton, bool trueOrFalse) {
    for (const ObjectRef& o : offButton) o->set_active(trueOrFalse);
}

void AppController::CollidersOff(const List<ObjectRef>& offCollider, bool trueOrFalse) {
    for (const ObjectRef& o : offCollider) o->need<Collider2D>().enabled = trueOrFalse;
}

}  // namespace fc
