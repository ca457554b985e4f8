#pragma once
// Hints without words: after some seconds without a touch, a pointing hand taps at the next
// thing to do in the step (a glass, a cap, a flavour, the lever, a category button, an item,
// the drink to hold, or Next once it is in), and goes the moment the child touches anything.
// It reads the play state and what the step shows, and changes neither.
#include <string>

#include "platform/component_table.h"

namespace fc {

class HintHand : public Component {
public:
    ObjectRef Hand;      // on a screen canvas; its picture (a child) bobs on its own
    std::string step;    // "glass", "cap", "flavour", "decoration" or "drink"
    float after = 5.0f;  // seconds of game time without a touch

    void first_frame() override;
    void every_frame() override;

    static void describe(Table<HintHand>& t) {
        t.field("Hand", &HintHand::Hand).field("step", &HintHand::step).field("after", &HintHand::after);
    }

private:
    void show(bool on);
    float idle_ = 0;
};

}  // namespace fc
