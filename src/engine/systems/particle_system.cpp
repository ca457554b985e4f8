/*
 * Moves an emitter's particles one frame on, emits new ones and tells the struck objects about
 * hits. The emitter methods only set flags and pending amounts, which the system spends later:
 * advance picks the emitters with something to do, gathers collider boxes if needed, and step runs
 * prewarm, move and emit_for on each in turn. While that happens move only notes hits in hits_;
 * game code is called through report once all emitters are done, so the emitter pointers gathered
 * for the frame are not in use when that code runs.
 */
#include "engine/systems/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device_api/draw_collector.h"
#include "platform/physics.h"

namespace fc {

// Does nothing while already emitting, so a repeated call neither restarts the duration nor fires
// the burst again. Once the duration has run out or stop was called, it begins afresh with burst
// and prewarm.
void ParticleEmitter::play() {
    if (emitting_) return;
    emitting_ = true;
    emitted_for_ = 0;
    carry_ = 0;
    pending_burst_ = burst;
    pending_prewarm_ = prewarm;
}

// Live particles are kept and fly on until they die; only on_disabled clears them.
void ParticleEmitter::stop() {
    emitting_ = false;
    pending_burst_ = 0;
    pending_prewarm_ = 0;
}

void ParticleEmitter::on_enabled() {
    // The system keeps a list of its emitters, so a frame never has to search the tree for them.
    if (auto* system = engine::world_of(self()).system<engine::ParticleSystem>()) system->watch(*this);
    if (playing_on_start) play();
}

void ParticleEmitter::on_disabled() {
    stop();
    particles_.clear();
}

}  // namespace fc

namespace fc::engine {

static constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

void ParticleSystem::advance(float dt) {
    // Component numbers are never given twice, so one still there is still that emitter.
    std::erase_if(emitters_, [&](std::uint64_t id) { return !world_.component(id); });
    std::vector<ParticleEmitter*> busy;
    bool any_collide = false;
    for (std::uint64_t id : emitters_) {
        auto* e = static_cast<ParticleEmitter*>(world_.component(id));
        // An emitter that has stopped stays busy until its last particle is gone.
        if (!e->self().active() || (!e->is_emitting() && e->alive_count() == 0)) continue;
        busy.push_back(e);
        any_collide = any_collide || e->collision_layer >= 0;
    }
    // The colliders are only looked at when some emitter can hit one.
    std::vector<Target> targets;
    if (any_collide) {
        refresh_colliders();
        for (const KnownCollider& c : colliders_)
            if (c.collider->enabled)
                targets.push_back(
                    {c.object, c.collider->layer, c.canvas && c.canvas->screen_space, c.collider->centre(), c.collider->extents()});
    }
    for (ParticleEmitter* e : busy) step(*e, dt, targets);
    std::vector<Hit> hits;
    // Leaves hits_ empty for the next frame before any game code is called.
    hits.swap(hits_);
    for (const Hit& h : hits) report(h);
}

void ParticleSystem::refresh_colliders() {
    // The listed pointers are reused only while the count of structure changes stands still, so
    // that count must change whenever a listed collider or canvas could go away. The optional is
    // empty at first, which makes the first call list them whatever the count is.
    if (colliders_seen_ && *colliders_seen_ == world_.structure_changes()) return;
    colliders_seen_ = world_.structure_changes();
    colliders_.clear();
    CanvasAbove canvases;
    world_.for_each_active_with_depth([&](Object& o, int depth) {
        const Canvas* canvas = canvases.enter(o, depth);
        if (auto* col = o.get<Collider2D>()) colliders_.push_back({o.id(), col, canvas});
    });
}

// Called at each enabling, so an emitter already listed is not added again; twice in the list
// would mean two steps a frame.
void ParticleSystem::watch(const ParticleEmitter& e) {
    if (std::find(emitters_.begin(), emitters_.end(), e.component_id()) == emitters_.end()) emitters_.push_back(e.component_id());
}

void ParticleSystem::step(ParticleEmitter& e, float dt, const std::vector<Target>& targets) {
    if (e.pending_prewarm_ > 0) run_ahead(e, targets);
    // Moving comes before emitting, so a new particle spends its first frame at its starting point
    // with age 0.
    move(e, dt, targets, true);
    emit_for(e, dt);
}

void ParticleSystem::run_ahead(ParticleEmitter& e, const std::vector<Target>& targets) {
    // The pending time is cleared before the loop, so it is spent once per play. A prewarm of 0.05
    // s gives one step of 1/30 s and one of about 0.017 s. These steps also use up the burst and
    // count towards the duration.
    float left = std::min(e.pending_prewarm_, kMostPrewarm);
    e.pending_prewarm_ = 0;
    while (left > 0) {
        const float dt = std::min(kPrewarmStep, left);
        move(e, dt, targets, false);
        emit_for(e, dt);
        left -= dt;
    }
}

void ParticleSystem::move(ParticleEmitter& e, float dt, const std::vector<Target>& targets, bool report) {
    Object& self = e.self();
    const bool on_canvas = screen_canvas_of(self) != nullptr;
    const bool collides = e.collision_layer >= 0;
    auto& list = e.particles_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Particle p = list[i];
        p.age += dt;
        // Written as a negated less-than so that a NaN lifetime kills the particle too. With a
        // lifetime of 1 and steps of 0.25 s it dies in its fourth move.
        if (!(p.age < e.lifetime)) continue;
        // Velocity changes first and the new velocity moves the particle: from rest, gravity -10
        // and a step of 0.1 s give velocity -1 and a drop of 0.1.
        p.velocity = {p.velocity.x + e.gravity.x * dt, p.velocity.y + e.gravity.y * dt};
        p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
        if (collides) {
            const Target* struck = nullptr;  // the last in tree order is the one on top
            // A particle counts as a point, box edges included. It meets only colliders of the
            // chosen layer on the same side of the screen canvas divide, and never its own
            // object's.
            for (const Target& t : targets)
                if (t.layer == e.collision_layer && t.on_canvas == on_canvas && t.object != self.id() &&
                    std::abs(p.position.x - t.centre.x) <= t.half.x && std::abs(p.position.y - t.centre.y) <= t.half.y)
                    struck = &t;
            if (struck) {
                if (report) hits_.push_back({struck->object, self.id()});
                continue;
            }
        }
        // Survivors are packed to the front in their old order; kept never passes i, so no unread
        // particle is overwritten.
        list[kept++] = p;
    }
    list.resize(kept);
}

void ParticleSystem::emit_for(ParticleEmitter& e, float dt) {
    if (!e.emitting_) return;
    e.emitted_for_ += dt;
    // Any rate and burst the data holds stay within the cap: no overflow, no NaN turned into a count.
    const float rate = std::isfinite(e.rate) ? std::clamp(e.rate, 0.0f, static_cast<float>(kHardCap) * 1000.0f) : 0.0f;
    // The fraction is carried over between frames: rate 10 at 0.25 s owes 2.5, so 2 are emitted
    // and 0.5 stays, and the next frame owes 3.
    e.carry_ = std::min(e.carry_ + rate * dt, static_cast<float>(kHardCap));
    const float whole = std::floor(e.carry_);
    e.carry_ -= whole;
    const long long owed =
        std::clamp(static_cast<long long>(e.pending_burst_), 0LL, static_cast<long long>(kHardCap)) + static_cast<long long>(whole);
    e.pending_burst_ = 0;
    // What finds no room under the particle cap is dropped, not owed to a later frame.
    emit(e, static_cast<int>(std::min(owed, static_cast<long long>(kHardCap))));
    // Checked after emitting, so the frame that reaches the duration still emits. A duration of 0
    // or less has no end.
    if (e.duration > 0 && e.emitted_for_ >= e.duration) e.emitting_ = false;
}

void ParticleSystem::emit(ParticleEmitter& e, int count) {
    const int cap = std::clamp(e.max_particles, 0, kHardCap);
    // Can be negative when max_particles was lowered with more alive; then nothing is emitted and
    // the surplus dies of age.
    const int room = cap - e.alive_count();
    count = std::min(count, room);
    if (count <= 0) return;
    const Object& self = e.self();
    const Vec3 at = self.position();
    Vec2 d = e.direction;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A zero direction has no angle of its own and counts as straight up.
    d = length > 0 ? Vec2{d.x / length, d.y / length} : Vec2{0, 1};
    // The direction turns with the object: (1, 0) on an object rotated by 90 degrees shoots
    // upwards.
    const float base = std::atan2(d.y, d.x) + self.world_rotation_z() * kRadians;
    const float half_spread = std::abs(e.spread) / 2;
    const float turn = self.world_rotation_z() * kRadians;
    const float half_w = std::abs(e.area.x) / 2, half_h = std::abs(e.area.y) / 2;
    for (int i = 0; i < count; ++i) {
        // A spread of 30 gives angles up to 15 degrees to either side. The number is drawn even
        // when the spread is 0.
        const float angle = base + world_.services().random_range(-half_spread, half_spread) * kRadians;
        // An emitter without an area draws no more numbers than before, so other random
        // choices of a scene stay where they were.
        const float u = half_w > 0 ? world_.services().random_range(-half_w, half_w) : 0;
        const float v = half_h > 0 ? world_.services().random_range(-half_h, half_h) : 0;
        // Turns the offset within the area by the object's rotation: u = 1, v = 0 at 90 degrees
        // starts one unit above the object.
        const Vec2 start{at.x + u * std::cos(turn) - v * std::sin(turn), at.y + u * std::sin(turn) + v * std::cos(turn)};
        e.particles_.push_back({start, {std::cos(angle) * e.speed, std::sin(angle) * e.speed}, 0});
    }
}

void ParticleSystem::report(const Hit& hit) {
    Object* target = world_.object(hit.target);
    Object* emitter = world_.object(hit.emitter);
    // An earlier report of this frame may have removed or deactivated either object.
    if (!target || !emitter || !target->active()) return;
    std::vector<std::uint64_t> ids;
    // The ids are gathered first because a handler may add or remove components; each is looked up
    // again at its turn and skipped if gone.
    for (auto& c : target->components()) ids.push_back(c->component_id());
    for (auto id : ids)
        if (Component* c = world_.component(id))
            world_.guard(std::string(c->type_name()) + " particle hit on \"" + target->name() + "\"", [&] { c->particle_hit(*emitter); });
}

}  // namespace fc::engine
