#pragma once
// A picture that answers a touch: it bounces (a short shake of its scale) and sounds. While
// it still moves, by its own bounce or by any tween of the step, a touch is let be, so the
// bounce never runs twice at once and never cuts into what the step animates.
#include <string>

#include "platform/component_table.h"

namespace fc {

class TouchWiggle : public Component {
public:
    std::string sound;     // the object whose AudioSource sounds; found by name, so templates can name it
    float amount = 0.12f;  // of the scale, each way
    float seconds = 0.4f;

    void pointer_down() override;

    static void describe(Table<TouchWiggle>& t) {
        t.field("sound", &TouchWiggle::sound).field("amount", &TouchWiggle::amount).field("seconds", &TouchWiggle::seconds);
    }
};

}  // namespace fc
