/*
 * Keeps the list of tweens and turns each into values written to its object. A request waits in
 * tweens_ until its delay is over; then start fixes its end values and duration, and apply works
 * out the value afresh each frame from the game time passed, so no error builds up. Once advance
 * has gone through the list, each object has at most one started tween of a kind, the newest start
 * replacing the older. Completion and animation calls come last, when the list may change again.
 */
#include "engine/systems/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/systems/ease.h"

namespace fc::engine {

using tween::Kind;
using tween::Space;

// Same margin as the scheduler, so that a 1 s delay at 60 frames a second ends on frame 60.
static constexpr double kEpsilon = 1e-6;
static constexpr double kShakesPerSecond = 12;

namespace {

float& axis(Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
float axis(const Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
const std::optional<float>& axis(const tween::Axes& a, int i) { return i == 0 ? a.x : i == 1 ? a.y : a.z; }

// Which axes the tween writes; the others keep whatever value they have.
bool writes(const TweenRequest& r, int i) {
    switch (r.kind) {
        // An axis with amplitude 0 is left alone, so a shake on x does not hold y and z.
        case Kind::shake: return axis(r.amplitude, i) != 0;
        case Kind::jump: return true;
        default: return axis(r.value, i).has_value();
    }
}

// Reads the same property in the same space that write sets; the two must stay a pair, as start
// and apply mix their values.
Vec3 read(const Object& o, const TweenRequest& r) {
    switch (r.kind) {
        case Kind::move: return r.space == Space::world ? o.position() : o.local_position();
        case Kind::scale:
        case Kind::shake: return o.scale();
        case Kind::rotate: return o.rotation();
        case Kind::jump: return o.local_position();
    }
    return {};
}

void write(Object& o, const TweenRequest& r, Vec3 v) {
    switch (r.kind) {
        case Kind::move:
            if (r.space == Space::world)
                o.set_position(v);
            else
                o.set_local_position(v);
            break;
        case Kind::scale:
        case Kind::shake: o.set_scale(v); break;
        case Kind::rotate: o.set_rotation(v); break;
        case Kind::jump: o.set_local_position(v); break;
    }
}

// The request's value on its given axes, `v` on the others.
Vec3 given_value(Vec3 v, const TweenRequest& r) {
    for (int i = 0; i < 3; ++i)
        if (auto& a = axis(r.value, i)) axis(v, i) = *a;
    return v;
}

// Negative, NaN and infinite durations become 0, which ends the tween the first time it is
// applied.
double finite_or_zero(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

// Only the request is compared, not the completion: asking again while an equal one waits or runs
// keeps the first completion.
bool TweenSystem::request(ObjectId object, const TweenRequest& r, tween::Completion done) {
    for (const Tween& t : tweens_)
        if (!t.over && t.object == object && t.request == r) return false;
    Tween& t = tweens_.emplace_back(Tween{object, r, std::move(done), world_.game_time()});
    // A from-tween shows its from-value at once, not only once its delay is over; unless
    // something moves the object meanwhile, it then returns to where the object stood now.
    Object* o = world_.object(object);
    // With the object at x = 5, a from-tween of x = 0 puts it at 0 now, keeps 5 in rest and later
    // runs from 0 to 5.
    if (o && r.target == TweenTarget::from && (r.kind == Kind::move || r.kind == Kind::scale || r.kind == Kind::rotate)) {
        t.rest = read(*o, r);
        write(*o, r, given_value(*t.rest, r));
        // Read back rather than taken from the value written, since a setter may round it; start
        // compares this exactly.
        t.placed = read(*o, r);
    }
    return true;
}

void TweenSystem::start(Tween& t, Object& o) {
    const TweenRequest& r = t.request;
    const Vec3 seen = read(o, r);
    // If the object still stands where request put it, the tween ends at its earlier place; if
    // something has moved it since, it ends where it is now.
    const Vec3 now = t.rest && seen == t.placed ? *t.rest : seen;
    const Vec3 given = given_value(now, r);
    t.from = now;
    t.to = now;
    switch (r.kind) {
        case Kind::shake: break;
        case Kind::jump: t.to = given; break;
        default:
            if (r.target == TweenTarget::to) t.to = given;
            if (r.target == TweenTarget::from) t.from = given;
            if (r.target == TweenTarget::by)
                for (int i = 0; i < 3; ++i) axis(t.to, i) += axis(r.value, i).value_or(0);
    }
    t.duration = finite_or_zero(r.seconds);
    // A usable speed replaces the seconds: from (0, 0) to (3, 4) at speed 10 takes 0.5 s. Only
    // written axes count towards the distance.
    if (r.speed > 0 && std::isfinite(r.speed) && r.kind != Kind::shake) {
        double d2 = 0;
        for (int i = 0; i < 3; ++i)
            if (writes(r, i)) d2 += std::pow(double(axis(t.to, i)) - axis(t.from, i), 2);
        t.duration = finite_or_zero(std::sqrt(d2) / r.speed);
    }
    t.legs = 1;
    // Negative loops run without end, and 0 counts as 1. A tween without duration gets no loops,
    // since it is over at once.
    if (r.loop != LoopKind::none && r.kind != Kind::shake && t.duration > 0)
        t.legs = r.loops < 0 ? std::numeric_limits<double>::infinity() : std::max(1, r.loops);
    t.started = true;
}

bool TweenSystem::apply(Tween& t, Object& o, double now) {
    const TweenRequest& r = t.request;
    // Counted from the end of the delay, not from the frame that noticed it: born at 2, delay 0.5,
    // now 2.75 gives 0.25. The start margin could make it slightly negative, hence the max.
    const double local = std::max(0.0, now - t.born - r.delay);
    bool finished = t.duration <= 0 || local + kEpsilon >= t.legs * t.duration;
    double leg = 0, p = 1;
    if (finished) {
        // The last leg decides at which end a ping-pong stops: 2 loops end on the way back at the
        // start value, 3 at the end value.
        leg = t.duration > 0 ? t.legs - 1 : 0;
    } else {
        leg = std::floor(local / t.duration);
        p = std::clamp(local / t.duration - leg, 0.0, 1.0);
    }
    // Odd legs run backwards: 1.25 s into legs of 1 s is leg 1 with p = 0.25, so q = 0.75.
    const bool back = r.loop == LoopKind::pingPong && std::fmod(leg, 2.0) == 1.0;
    const float q = static_cast<float>(back ? 1 - p : p);

    // Starts from the current value so that axes this tween does not write keep what others gave
    // them.
    Vec3 v = read(o, r);
    switch (r.kind) {
        case Kind::shake: {
            // A whole number of waves, at least one, brings the sine back to zero at the end: 0.5
            // s gives 6 waves, 0.1 s gives 1. The easing shrinks them on the way.
            const double wave = std::sin(2 * std::numbers::pi * std::max(1.0, std::round(t.duration * kShakesPerSecond)) * p);
            const float fade = finished ? 0.0f : static_cast<float>(wave) * (1 - ease_value(r.ease, q));
            for (int i = 0; i < 3; ++i)
                if (writes(r, i)) axis(v, i) = axis(t.from, i) + axis(r.amplitude, i) * fade;
            break;
        }
        case Kind::jump: {
            const float e = finished ? 1.0f : ease_value(r.ease, q);
            for (int i = 0; i < 3; ++i) axis(v, i) = finished ? axis(t.to, i) : axis(t.from, i) + (axis(t.to, i) - axis(t.from, i)) * e;
            const float hop = e * static_cast<float>(std::max(1, r.jumps));
            // Position within the current hop. 4f(1 - f) is 0 at both ends and 1 in the middle:
            // with 2 jumps and height 3, an eased progress of 0.25 gives f = 0.5 and the full 3.
            const float f = hop - std::floor(hop);
            if (!finished) v.y += r.height * 4 * f * (1 - f);
            break;
        }
        default:
            // A finished tween writes its end value itself: from + (to - from) * 1 can miss it by
            // a rounding step.
            for (int i = 0; i < 3; ++i)
                if (writes(r, i))
                    axis(v, i) = finished ? axis(back ? t.from : t.to, i) : ease_between(r.ease, axis(t.from, i), axis(t.to, i), q);
    }
    write(o, r, v);
    return finished;
}

// Only marks the tween as over; the caller removes it from the list, and its completion is not
// run. Other kinds stay where they had got to.
void TweenSystem::stop(Tween& t, Object* o) {
    // A shake cut short would leave the scale off its rest value for good.
    if (o && t.started && t.request.kind == Kind::shake) {
        Vec3 v = o->scale();
        for (int i = 0; i < 3; ++i)
            if (writes(t.request, i)) axis(v, i) = axis(t.from, i);
        o->set_scale(v);
    }
    t.over = true;
}

void TweenSystem::advance(float frame_time) {
    const double now = world_.game_time();
    std::vector<Tween> finished;
    auto step = [&](Tween& t) {
        Object* o = world_.object(t.object);
        if (o && !apply(t, *o, now)) return;
        t.over = true;
        // Marked as over before the move, and the flag survives it, so the emptied entry is still
        // erased below. A tween whose object has gone ends without its completion.
        if (o && !t.done.empty()) finished.push_back(std::move(t));
    };
    // Running tweens move first, so that one ending this frame reaches its end value before a
    // successor takes its start value from it.
    for (Tween& t : tweens_)
        if (t.started && !t.over) step(t);
    // All starts come before any of them moves: a tween replaced in the frame it starts never
    // shows.
    std::vector<std::size_t> starting;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (t.over || t.started || now - t.born + kEpsilon < t.request.delay) continue;
        Object* o = world_.object(t.object);
        if (!o) {
            t.over = true;
            continue;
        }
        // Comes before start so that a stopped shake has put the scale back before the new tween
        // reads it. This also stops tweens started earlier in this same pass, so the later request
        // wins.
        for (Tween& other : tweens_)
            if (&other != &t && other.started && !other.over && other.object == t.object && other.request.kind == t.request.kind)
                stop(other, o);
        start(t, *o);
        starting.push_back(i);
    }
    // Indexes, not pointers, name the tweens started above; those replaced since are skipped.
    for (std::size_t i : starting)
        if (!tweens_[i].over) step(tweens_[i]);
    std::erase_if(tweens_, [](const Tween& t) { return t.over; });
    // Completion calls may ask for tweens or stop them, so they run once the list is settled.
    for (const Tween& t : finished) complete(t);

    std::erase_if(animations_, [&](std::uint64_t id) { return !world_.component(id); });
    // Walks a copy, since an animation's events may enable another one and make watch grow the
    // list. Each is looked up again in case an earlier one removed it.
    for (std::uint64_t id : std::vector<std::uint64_t>(animations_)) {
        auto* a = dynamic_cast<Animation*>(world_.component(id));
        if (a && a->is_playing() && a->self().active()) world_.guard_event(*a, "animation", [&] { a->advance(frame_time); });
    }
}

// The first of callback, component and object that is set is used. A component that has gone is
// passed over silently, while a missing object is logged.
void TweenSystem::complete(const Tween& t) {
    const tween::Completion& c = t.done;
    // May be null when an earlier completion destroyed the object; the message then shows a
    // question mark for its name.
    Object* o = world_.object(t.object);
    const std::string where = "tween completion on \"" + (o ? o->name() : std::string("?")) + "\"";
    if (c.callback) {
        world_.guard(where, c.callback);
    } else if (c.component) {
        if (Component* target = world_.component(c.component)) world_.invoke(*target, c.operation, std::nullopt);
    } else if (Object* target = c.object.get()) {
        world_.send(*target, c.operation, std::nullopt);
    } else {
        world_.services().log().add(LogLevel::error, where + ": missing object \"" + c.object.what() + "\" for \"" + c.operation + "\"");
    }
}

void TweenSystem::stop_all(ObjectId object) {
    Object* o = world_.object(object);
    for (Tween& t : tweens_)
        if (t.object == object && !t.over) stop(t, o);
    std::erase_if(tweens_, [](const Tween& t) { return t.over; });
}

// Tweens still waiting for their delay count as well.
int TweenSystem::count(ObjectId object) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return !t.over && t.object == object; }));
}

bool TweenSystem::is_running(ObjectId object, tween::Kind kind) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.over && t.object == object && t.request.kind == kind; });
}

void TweenSystem::watch(const Animation& a) {
    if (std::find(animations_.begin(), animations_.end(), a.component_id()) == animations_.end()) animations_.push_back(a.component_id());
}

void TweenSystem::object_destroyed(ObjectId id) {
    // Erases at once, so it must not be called while advance is walking the list. No completion
    // runs for these tweens.
    std::erase_if(tweens_, [&](const Tween& t) { return t.object == id; });
}

}  // namespace fc::engine
