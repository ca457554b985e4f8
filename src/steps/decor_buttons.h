#pragma once
// The decoration scene's three category buttons "btn1" (straws), "btn2" (fruits) and "btn3"
// (stickers): off while a choice panel is open, so only one panel is ever open.

namespace fc {

void set_category_buttons(bool on);  // the sprite buttons of "btn1" to "btn3", in that order

}  // namespace fc
