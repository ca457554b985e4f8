#pragma once
// Advances every particle emitter of the world in step 5 of a frame and reports the particles
// that hit a collider.
#include <optional>
#include <vector>

#include "engine/tree/world.h"
#include "platform/particles.h"

namespace fc {
class Canvas;
class Collider2D;
}  // namespace fc

namespace fc::engine {

class ParticleSystem : public System {
public:
    explicit ParticleSystem(World& world) : world_(world) {}
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Ages, moves and kills the live particles, then emits new ones; hits are reported last,
    // so game code reacting to one never sees an emitter half advanced.
    void advance(float frame_time) override;
    void watch(const ParticleEmitter& e);  // from its enabling on; forgotten once it is gone

    static constexpr int kHardCap = 100000;    // per emitter, whatever max_particles says
    static constexpr float kMostPrewarm = 60;  // seconds, whatever prewarm says
    static constexpr float kPrewarmStep = 1.0f / 30;

private:
    struct Target {
        ObjectId object;
        int layer;
        bool on_canvas;
        Vec3 centre;
        Vec2 half;
    };
    struct Hit {
        ObjectId target;
        ObjectId emitter;
    };
    // A collider of an active object, in tree order, with the nearest canvas at or above it.
    // Whether it is enabled, its layer and the canvas's kind are fields, read each frame.
    struct KnownCollider {
        ObjectId object;
        const Collider2D* collider;
        const Canvas* canvas;
    };
    void refresh_colliders();  // only when the tree has changed since the last look
    void step(ParticleEmitter& e, float dt, const std::vector<Target>& targets);
    // The prewarm, in short steps. Particles die on what they hit, but no hit is reported for
    // time that nobody saw.
    void run_ahead(ParticleEmitter& e, const std::vector<Target>& targets);
    void move(ParticleEmitter& e, float dt, const std::vector<Target>& targets, bool report);  // ages, moves, kills
    void emit_for(ParticleEmitter& e, float dt);                                               // what is owed for dt of emitting
    void emit(ParticleEmitter& e, int count);
    void report(const Hit& hit);

    World& world_;
    std::vector<std::uint64_t> emitters_;  // components, in the order they were first enabled
    std::vector<Hit> hits_;
    std::vector<KnownCollider> colliders_;
    std::optional<std::uint64_t> colliders_seen_;  // the world's structure changes when they were listed
};

}  // namespace fc::engine
