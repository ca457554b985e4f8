#include "steps/hint_hand.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "steps/hint_target.h"

namespace fc {

namespace {
// From the hand's middle to its fingertip, in reference pixels, at the size the scenes show it.
constexpr float kFingerX = -8, kFingerY = 80;
}  // namespace

void HintHand::first_frame() { show(false); }

void HintHand::every_frame() {
    if (input::pointer_held() || input::touch_count() > 0 || input::back_key_held()) {
        idle_ = 0;
        show(false);
        return;
    }
    idle_ += frame_time();
    if (idle_ < after) return;
    const std::optional<Vec2> at = next_thing_to_do(step);
    show(at.has_value());
    if (at) Hand->set_position({at->x - kFingerX, at->y - kFingerY, 0});
}

void HintHand::show(bool on) {
    if (Hand->active_self() != on) Hand->set_active(on);
}

}  // namespace fc
