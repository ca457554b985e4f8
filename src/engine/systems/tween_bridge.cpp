// The platform's tween calls, answered by the tween step of the object's world.
#include <cmath>

#include "engine/systems/tween_system.h"

namespace fc::tween {

using engine::TweenRequest;
using engine::TweenTarget;

// Throws when the world has no tween step, so callers can use the result without a check.
static engine::TweenSystem& tweens(const Object& o) {
    auto* s = engine::world_of(o).system<engine::TweenSystem>();
    if (!s) throw Fault("no tween step is running");
    return *s;
}

// Shared by the move, scale and rotate calls. The answer of request is ignored: if an equal tween
// is already waiting or running, the new one is dropped together with its completion.
static void ask(const ObjectRef& object, Kind kind, TweenTarget target, Axes value, Settings s) {
    Object& o = *object;
    TweenRequest r;
    r.kind = kind;
    r.target = target;
    r.value = value;
    r.seconds = s.seconds;
    r.speed = s.speed;
    r.delay = s.delay;
    r.ease = s.ease;
    r.loop = s.loop;
    r.loops = s.loops;
    // Space matters for moves only. Setting it alike for the other kinds keeps two otherwise equal
    // requests equal, so the second is recognised as a duplicate.
    r.space = kind == Kind::move ? s.space : Space::local;
    tweens(o).request(o.id(), r, std::move(s.on_complete));
}

// Axes left empty are not written by the tween, so x can be moved while something else drives y.
void move_to(const ObjectRef& o, Axes to, Settings s) { ask(o, Kind::move, TweenTarget::to, to, std::move(s)); }
void move_from(const ObjectRef& o, Axes from, Settings s) { ask(o, Kind::move, TweenTarget::from, from, std::move(s)); }
void move_by(const ObjectRef& o, Axes by, Settings s) { ask(o, Kind::move, TweenTarget::by, by, std::move(s)); }
void scale_to(const ObjectRef& o, Axes to, Settings s) { ask(o, Kind::scale, TweenTarget::to, to, std::move(s)); }
void scale_from(const ObjectRef& o, Axes from, Settings s) { ask(o, Kind::scale, TweenTarget::from, from, std::move(s)); }
void scale_by(const ObjectRef& o, Axes by, Settings s) { ask(o, Kind::scale, TweenTarget::by, by, std::move(s)); }
void rotate_to(const ObjectRef& o, Axes to, Settings s) { ask(o, Kind::rotate, TweenTarget::to, to, std::move(s)); }
void rotate_from(const ObjectRef& o, Axes from, Settings s) { ask(o, Kind::rotate, TweenTarget::from, from, std::move(s)); }
void rotate_by(const ObjectRef& o, Axes by, Settings s) { ask(o, Kind::rotate, TweenTarget::by, by, std::move(s)); }

// Speed, loop and space settings are not passed on; a shake lasts for its seconds and runs once.
void shake_scale(const ObjectRef& object, Vec3 amplitude, Settings s) {
    Object& o = *object;
    TweenRequest r;
    r.kind = Kind::shake;
    r.amplitude = amplitude;
    r.seconds = s.seconds;
    r.delay = s.delay;
    r.ease = s.ease;
    r.space = Space::local;
    tweens(o).request(o.id(), r, std::move(s.on_complete));
}

// The point is local to the parent and all three axes are given, so a jump writes the whole
// position.
void jump_to(const ObjectRef& object, Vec3 local_point, Jump j) {
    Object& o = *object;
    TweenRequest r;
    r.kind = Kind::jump;
    r.value = Axes::all(local_point);
    r.seconds = j.seconds;
    r.delay = j.delay;
    r.ease = j.ease;
    r.space = Space::local;
    r.height = j.height;
    r.jumps = j.jumps;
    tweens(o).request(o.id(), r, std::move(j.on_complete));
}

// Meant to be called every frame: it moves the scale part of the way itself and makes no tween, so
// count and stop_all know nothing of it.
void scale_update(const ObjectRef& object, Axes target, float seconds) {
    Object& o = *object;
    const float dt = engine::world_of(o).frame_time();
    // The share covered depends on the time passed, not on the number of frames: with seconds and
    // dt both 0.1 it is about 0.63, so 1 heading for 2 becomes 1.63. Zero, negative or non-finite
    // seconds jump straight to the target.
    const float k = seconds > 0 && std::isfinite(seconds) ? 1 - std::exp(-dt / seconds) : 1.0f;
    Vec3 s = o.scale();
    auto step = [k](float& v, const std::optional<float>& to) {
        if (!to || !std::isfinite(*to)) return;
        v += (*to - v) * k;
        // Without this the value would creep towards its target and might never equal it.
        if (std::abs(*to - v) < 1e-3f) v = *to;
    };
    step(s.x, target.x);
    step(s.y, target.y);
    step(s.z, target.z);
    o.set_scale(s);
}

void stop_all(const ObjectRef& object) {
    Object& o = *object;
    tweens(o).stop_all(o.id());
}

// An object that is gone has no tweens, so this and is_running answer without needing the tween
// step.
int count(const ObjectRef& object) {
    Object* o = object.get();
    return o ? tweens(*o).count(o->id()) : 0;
}

bool is_running(const ObjectRef& object, Kind kind) {
    Object* o = object.get();
    return o && tweens(*o).is_running(o->id(), kind);
}

}  // namespace fc::tween
