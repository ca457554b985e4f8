// The Animation component: a looping clip added to the object's own motion.
#include <array>
#include <cmath>
#include <numbers>

#include "engine/tween_system.h"

namespace fc {

std::span<const std::string_view> enum_names(AnimationClip) {
    // Static, because the returned span only points at this array and must outlive the call.
    static constexpr std::array<std::string_view, 4> names{"bob", "spin", "pulse", "sway"};
    return names;
}

void Animation::play() {
    auto* s = engine::world_of(self()).system<engine::TweenSystem>();
    // Thrown before playing_ is set, so a failed play() leaves the state as it was.
    if (!s) throw Fault("no tween step is running to play the animation on \"" + self().name() + "\"");
    s->watch(*this);
    playing_ = true;
}

// Keeps time_ and the offset already added; play() does not reset them either.
void Animation::pause() { playing_ = false; }

void Animation::first_frame() {
    if (play_on_start) play();
}

// Where the clip stands after `t` seconds, as an offset from where it started.
static Vec3 sample(AnimationClip clip, Vec3 amplitude, float period, double t) {
    const double cycles = t / period;
    const double wave = std::sin(2 * std::numbers::pi * cycles);
    switch (clip) {
        case AnimationClip::bob:
        case AnimationClip::sway: return amplitude * static_cast<float>(wave);
        // Runs from 0 up to 1 at half a period and back, never below the starting scale.
        case AnimationClip::pulse: return amplitude * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * cycles));
        // Not wrapped at a full cycle, so the difference between two samples stays steady:
        // amplitude 360 with period 4 adds 90 each second.
        case AnimationClip::spin: return amplitude * static_cast<float>(cycles);
    }
    return {};
}

void Animation::advance(float seconds) {
    const float before = time_;
    time_ += seconds;
    if (!(period > 0) || !std::isfinite(period)) return;
    // Only the change since the last step is added, which preserves motion from elsewhere. A bob
    // of amplitude 10 and period 2 adds 10 by 0.5 s and takes it back by 1 s.
    const Vec3 d = sample(clip, amplitude, period, time_) - sample(clip, amplitude, period, before);
    Object& o = self();
    switch (clip) {
        case AnimationClip::bob: o.set_local_position(o.local_position() + d); break;
        case AnimationClip::pulse: o.set_scale(o.scale() + d); break;
        case AnimationClip::spin:
        case AnimationClip::sway: o.set_rotation(o.rotation() + d); break;
    }
}

}  // namespace fc
