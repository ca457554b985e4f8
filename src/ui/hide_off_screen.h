#pragma once
// Hides an object's children while the object stands above a height of the world, so that
// a banner moved up out of the way is not left half visible at the screen's top edge.
#include "platform/component_table.h"

namespace fc {

class HideOffScreen : public Component {
public:
    float above = 4.5f;  // world y from which the children are hidden

    void every_frame() override;

    static void describe(Table<HideOffScreen>& t) { t.field("above", &HideOffScreen::above); }
};

}  // namespace fc
