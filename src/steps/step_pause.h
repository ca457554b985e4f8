#pragma once
// What the play steps' own pause hooks share: the step's canvas goes as the pause panel opens,
// and comes back from the step's timed sequence `active`, kCanvasReturn seconds after the
// resume press.
#include "platform/scene.h"

namespace fc {

inline constexpr float kCanvasReturn = 0.5f;  // seconds

void pause_hiding(const ObjectRef& canvas);  // the canvas hidden, then the pause panel opens
void resume_with_active(Component& step);    // the step's `active` started, then the panel closes

}  // namespace fc
