#pragma once
// The lock that menus and panels put on their buttons while something else has the screen.
#include "platform/component_table.h"

namespace fc {

// Switches, on each object in turn, every input component a button may carry, in this order:
// 2D collider, UI button, 3D collider, sprite button. Kinds the object lacks are skipped.
void set_buttons_pressable(const List<ObjectRef>& buttons, bool on);

}  // namespace fc
