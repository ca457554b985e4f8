// UI images with a fill amount, and buttons bound to an operation.
#include <algorithm>
#include <cmath>

#include "engine/systems/press_feedback.h"
#include "platform/ui.h"

namespace fc {

// clamp would let a NaN through, since its comparisons are all false, so NaN is turned into 0
// first.
float UIImage::fill() const { return std::isnan(fill_) ? 0.0f : std::clamp(fill_, 0.0f, 1.0f); }
float UIImage::shown_part() const {
    // Maps the fill onto fill_range: with a range of 0.2 to 0.8, a fill of 0.5 gives 0.2 + 0.5 *
    // 0.6 = 0.5.
    const float part = fill_range.x + fill() * (fill_range.y - fill_range.x);
    return std::isfinite(part) ? std::clamp(part, 0.0f, 1.0f) : 0.0f;
}
void UIImage::set_fill(float amount) { fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void UIButton::pointer_down() {
    if (!enabled) return;
    pressed_ = true;
    engine::press_in(self(), press_scale, rest_scale_, click_sound);
}

void UIButton::pointer_up() {
    if (!pressed_) return;
    pressed_ = false;
    self().set_scale(rest_scale_);
    // The scale is already back, so letting go elsewhere cancels the press without sending.
    if (!enabled || !engine::released_over(self())) return;
    engine::send_message(*this, target, operation, has_argument ? std::optional<int>(argument) : std::nullopt);
}

void UIButton::on_disabled() {
    if (pressed_) self().set_scale(rest_scale_);
    pressed_ = false;
}

}  // namespace fc
