#pragma once
// What the glass and cap steps share: the Next control's entrance, the holder clean-up and the
// drawing order of the glass bursts.
#include "platform/scene.h"

namespace fc {

// Slides `next` to world x 2.370442 in 0.5 s and shakes its scale a second later.
void bring_in_next(const ObjectRef& next);

// Destroys every child of `holder` but the last, at the end of the frame.
void keep_newest_child(Object& holder);

// The bursts "Particle_1" to "Particle_25", one per glass number, at `order`.
void order_glass_bursts(int order);

}  // namespace fc
