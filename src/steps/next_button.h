#pragma once
// What the glass and cap choices share: the Next control's entrance and the holder clean-up.
#include "platform/scene.h"

namespace fc {

// Slides `next` to world x 2.370442 in 0.5 s and shakes its scale a second later.
void bring_in_next(const ObjectRef& next);

// Destroys every child of `holder` but the last, at the end of the frame.
void keep_newest_child(Object& holder);

}  // namespace fc
