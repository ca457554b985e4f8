/*
 * Sets the enabled flag of the input components found on each listed object, so one call locks or
 * frees buttons of mixed kinds without changing their visibility.
 */
#include "ui/button_lock.h"

#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc {

void set_buttons_pressable(const List<ObjectRef>& buttons, bool on) {
    for (const ObjectRef& button : buttons) {
        Object& o = *button;
        if (auto* c = o.get<Collider2D>()) c->enabled = on;
        if (auto* b = o.get<UIButton>()) b->enabled = on;
        if (auto* c = o.get<BoxCollider>()) c->enabled = on;
        if (auto* b = o.get<SpriteButton>()) b->enabled = on;
    }
}

}  // namespace fc
