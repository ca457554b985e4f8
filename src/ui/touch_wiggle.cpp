/*
 * Shakes the touched picture's scale and plays the named sound, unless a tween already runs on
 * that object.
 */
#include "ui/touch_wiggle.h"

#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace fc {

void TouchWiggle::pointer_down() {
    const ObjectRef me = self().ref();
    if (tween::count(me) > 0) return;
    tween::shake_scale(me, Vec3{amount, amount, 0}, {.seconds = seconds, .ease = Ease::easeOutQuad});
    // With no object of that name, the bounce runs silently.
    if (const ObjectRef source = find(sound)) source->need<AudioSource>().play();
}

}  // namespace fc
