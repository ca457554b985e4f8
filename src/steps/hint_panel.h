#pragma once
// The hint panel of the glass and cap steps: on the step's first frame it slides in, stays a
// while and slides back out, by three linear moves of its x. The first, a quick move out, is
// replaced at once by the slide in; the third waits for its delay and takes the panel out.
#include "platform/tween.h"

namespace fc {

struct HintSlide {
    float out_x;            // local x off the screen, where the panel starts and ends
    float in_x;             // x on the screen
    tween::Space in_space;  // the space of in_x
    float back_after;       // seconds from the step's start until it leaves
};

void slide_hint_panel(const ObjectRef& panel, const HintSlide& slide);

}  // namespace fc
