/*
 * Toggle waits one interval, shows entry 1, waits the same interval again and shows entry 0, so
 * the list needs at least two sprites.
 */
#include "ui/toggle_sprite.h"

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc {

void Toggle_Sprite::on_enabled() {
    // The draw overwrites onOffAfterTime and holds until the next enabling.
    if (onOffRandomly) onOffAfterTime = app::random_range(minRange, maxRange);
    start("Toggle");
}

void Toggle_Sprite::show(int entry) {
    if (auto* r = self().get<SpriteRenderer>())
        r->set_sprite(spritesToToggle[entry]);
    else
        self().need<UIImage>().sprite = spritesToToggle[entry];
}

Sequence Toggle_Sprite::Toggle() {
    for (;;) {
        co_await wait(onOffAfterTime);
        show(1);
        co_await wait(onOffAfterTime);
        show(0);
        if (auto* sound = self().get<AudioSource>()) sound->play();
    }
}

}  // namespace fc
