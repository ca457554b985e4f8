/*
 * Looks the buttons up by name on each call, so the scene must keep those names.
 */
#include "steps/decor_buttons.h"

#include <string>

#include "platform/scenes.h"
#include "platform/sprite.h"

namespace fc {

void set_category_buttons(bool on) {
    for (int n = 1; n <= 3; ++n) find("btn" + std::to_string(n))->need<SpriteButton>().enabled = on;
}

}  // namespace fc
