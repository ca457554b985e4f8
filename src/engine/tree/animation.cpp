// The Animation component: a looping clip added to the object's own motion, or a one-way
// clip that brings a value to its end once.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/systems/ease.h"
#include "engine/systems/tween_system.h"
#include "platform/ui.h"

namespace fc {

std::span<const std::string_view> enum_names(AnimationClip) {
    static constexpr std::array<std::string_view, 6> names{"bob", "spin", "pulse", "sway", "fill_to", "scale_to"};
    return names;
}

void Animation::play() {
    auto* s = engine::world_of(self()).system<engine::TweenSystem>();
    if (!s) throw Fault("no tween step is running to play the animation on \"" + self().name() + "\"");
    s->watch(*this);
    playing_ = true;
}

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
        case AnimationClip::pulse: return amplitude * static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * cycles));
        case AnimationClip::spin: return amplitude * static_cast<float>(cycles);
        case AnimationClip::fill_to:
        case AnimationClip::scale_to: break;
    }
    return {};
}

static bool one_way(AnimationClip clip) { return clip == AnimationClip::fill_to || clip == AnimationClip::scale_to; }

void Animation::advance(float seconds) {
    const float before = time_;
    time_ += seconds;
    if (one_way(clip)) return advance_one_way(before);
    if (!(period > 0) || !std::isfinite(period)) return;
    const Vec3 d = sample(clip, amplitude, period, time_) - sample(clip, amplitude, period, before);
    Object& o = self();
    switch (clip) {
        case AnimationClip::bob: o.set_local_position(o.local_position() + d); break;
        case AnimationClip::pulse: o.set_scale(o.scale() + d); break;
        case AnimationClip::spin:
        case AnimationClip::sway: o.set_rotation(o.rotation() + d); break;
        case AnimationClip::fill_to:
        case AnimationClip::scale_to: break;
    }
}

void Animation::advance_one_way(float before) {
    if (arrived_) {
        time_ = before;  // the clock stays at the end
        return;
    }
    Object& o = target.id() ? *target : self();  // NOTE: a target that is gone raises Fault
    // The start is taken at the first step played, so whatever set the value before the
    // first play (the fill of the drink as it was poured) is where the clip begins.
    if (!has_start_) {
        start_ = clip == AnimationClip::fill_to ? Vec3{o.need<UIImage>().fill(), 0, 0} : o.scale();
        has_start_ = true;
    }
    // Frame times summed in floats fall a hair short of a whole period; that counts as there.
    const bool timed = period > 0 && std::isfinite(period);
    const float t = timed && time_ < period - 1e-4f ? std::clamp(time_ / period, 0.0f, 1.0f) : 1.0f;
    const Vec3 now{engine::ease_between(ease, start_.x, to.x, t), engine::ease_between(ease, start_.y, to.y, t),
                   engine::ease_between(ease, start_.z, to.z, t)};
    if (clip == AnimationClip::fill_to)
        o.need<UIImage>().set_fill(now.x);
    else
        o.set_scale(now);
    if (t < 1) return;
    arrived_ = true;
    time_ = timed ? period : before;
    if (Object* e = end_target.get(); e && !end_message.empty()) e->send(end_message);
}

}  // namespace fc
