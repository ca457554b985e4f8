#include "steps/drink_photo.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/photo.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace fc {

namespace {
constexpr float kFlashOpacity = 0.9f;
}

void DrinkPhoto::Take() {
    if (flash_left_ > 0) return;
    flash_left_ = std::max(flash_seconds, 0.34f);
    // The flash and the shutter say "saved", so they wait for the file: a photo that could not
    // be written shows nothing at all.
    flashing_ = !photo::take({Drink, find("Canvas2")}).empty();
    if (!flashing_) return;
    Flash->need<UIImage>().tint.a = kFlashOpacity;
    Shutter->need<AudioSource>().play();
}

void DrinkPhoto::every_frame() {
    if (flash_left_ <= 0) return;
    flash_left_ = std::max(0.0f, flash_left_ - frame_time());
    if (flashing_) Flash->need<UIImage>().tint.a = kFlashOpacity * flash_left_ / std::max(flash_seconds, 0.34f);
}

}  // namespace fc
