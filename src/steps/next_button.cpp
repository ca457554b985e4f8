#include "steps/next_button.h"

#include "platform/scenes.h"
#include "platform/tween.h"

namespace fc {

void bring_in_next(const ObjectRef& next) {
    tween::move_to(next, {.x = 2.370442f}, {.seconds = 0.5f, .ease = Ease::linear});
    tween::shake_scale(next, {0.1f, 0.1f, 0.0f}, {.seconds = 0.5f, .delay = 1.0f, .ease = Ease::easeInBounce});
}

void keep_newest_child(Object& holder) {
    // Destruction waits for the end of the frame, so the count and indices hold during the loop.
    const int count = holder.child_count();
    for (int i = 0; i < count - 1; ++i) destroy(holder.child(i));
}

}  // namespace fc
