#include "steps/drag_sounds.h"

#include "platform/audio.h"
#include "steps/drag.h"

namespace fc {

void Drag_Sounds::created() {
    // Both components live and die with the same object, so the listeners never outlive this.
    Drag& drag = self().need<Drag>();
    drag.ActionDownEvent.subscribe([this] { grab->need<AudioSource>().play(); });
    drag.ActionUpEvent.subscribe([this] { release->need<AudioSource>().play(); });
}

}  // namespace fc
