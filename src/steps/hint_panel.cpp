#include "steps/hint_panel.h"

namespace fc {

namespace {

constexpr float kQuickMove = 0.1f;  // seconds; never seen, the slide in replaces it
constexpr float kSlide = 1.0f;      // seconds, in and out

}  // namespace

void slide_hint_panel(const ObjectRef& panel, const HintSlide& s) {
    tween::move_to(panel, {.x = s.out_x}, {.seconds = kQuickMove, .ease = Ease::linear, .space = tween::Space::local});
    tween::move_to(panel, {.x = s.in_x}, {.seconds = kSlide, .ease = Ease::linear, .space = s.in_space});
    tween::move_to(panel, {.x = s.out_x}, {.seconds = kSlide, .delay = s.back_after, .ease = Ease::linear, .space = tween::Space::local});
}

}  // namespace fc
