#include "steps/next_button.h"

#include <string>

#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace fc {

namespace {

constexpr float kNextX = 2.370442f;  // world x of Next once it is in
constexpr float kNextSlide = 0.5f;   // seconds
constexpr Vec3 kNextShake{0.1f, 0.1f, 0.0f};
constexpr float kShakeAfter = 1.0f;  // seconds
constexpr int kGlassBursts = 25;

}  // namespace

void bring_in_next(const ObjectRef& next) {
    tween::move_to(next, {.x = kNextX}, {.seconds = kNextSlide, .ease = Ease::linear});
    tween::shake_scale(next, kNextShake, {.seconds = kNextSlide, .delay = kShakeAfter, .ease = Ease::easeInBounce});
}

void keep_newest_child(Object& holder) {
    // Destruction waits for the end of the frame, so the count and indices hold during the loop.
    const int count = holder.child_count();
    for (int i = 0; i < count - 1; ++i) destroy(holder.child(i));
}

void order_glass_bursts(int order) {
    for (int n = 1; n <= kGlassBursts; ++n) set_drawing_order(*find("Particle_" + std::to_string(n)), order);
}

}  // namespace fc
