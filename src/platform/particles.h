#pragma once
// Particle emitters: started and stopped by the game, advanced by the scene layer, and able
// to report particles that hit an object.
#include <vector>

#include "platform/component_table.h"

namespace fc {

namespace engine {
class ParticleSystem;
}

struct Particle {
    Vec2 position{};  // in the emitter's space (world units, or reference pixels under a canvas)
    Vec2 velocity{};  // per second
    float age = 0;    // seconds of game time
};

// Emits from its object's position along `direction` (turned with the object's z rotation),
// each particle within `spread` degrees of it in all (half to each side). With an `area`, each
// particle starts at a random point of that rectangle around the object instead, so a
// snowfall covers the sky rather than pouring from one point. A particle that
// touches an enabled Collider2D on `collision_layer` is reported to that object's components
// through particle_hit and dies there.
class ParticleEmitter : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::particles;
    bool playing_on_start = false;
    float rate = 20;     // particles per second while emitting
    int burst = 0;       // particles at once when play starts
    float duration = 0;  // seconds of emitting after play; 0 until stopped
    float lifetime = 1;  // seconds
    float speed = 2;     // units per second
    Vec2 direction{0, 1};
    float spread = 30;   // degrees
    Vec2 area{};         // width and height of the rectangle particles start in, turned with the object
    float prewarm = 0;   // seconds run at once when play starts, so the sky is already full
    Vec2 gravity{};      // units per second per second
    float size = 0.25f;  // units
    Color colour{};
    Sprite sprite;  // empty: the "sparkle" picture
    int order = 0;
    int max_particles = 500;
    int collision_layer = -1;  // -1: hits nothing

    void play();  // starts emitting; an emitter already emitting goes on unchanged
    void stop();  // no new particles; the live ones finish their lives
    bool is_emitting() const { return emitting_; }
    int alive_count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void on_enabled() override;
    void on_disabled() override;  // stops and clears

    static void describe(Table<ParticleEmitter>& t) {
        t.field("playing_on_start", &ParticleEmitter::playing_on_start)
            .field("rate", &ParticleEmitter::rate)
            .field("burst", &ParticleEmitter::burst)
            .field("duration", &ParticleEmitter::duration)
            .field("lifetime", &ParticleEmitter::lifetime)
            .field("speed", &ParticleEmitter::speed)
            .field("direction", &ParticleEmitter::direction)
            .field("spread", &ParticleEmitter::spread)
            .field("area", &ParticleEmitter::area)
            .field("prewarm", &ParticleEmitter::prewarm)
            .field("gravity", &ParticleEmitter::gravity)
            .field("size", &ParticleEmitter::size)
            .field("colour", &ParticleEmitter::colour)
            .field("sprite", &ParticleEmitter::sprite)
            .field("order", &ParticleEmitter::order)
            .field("max_particles", &ParticleEmitter::max_particles)
            .field("collision_layer", &ParticleEmitter::collision_layer)
            .op("Play", &ParticleEmitter::play)
            .op("Stop", &ParticleEmitter::stop);
    }

private:
    friend class engine::ParticleSystem;
    bool emitting_ = false;
    int pending_burst_ = 0;
    float pending_prewarm_ = 0;  // seconds still to run ahead
    float emitted_for_ = 0;      // seconds since play
    float carry_ = 0;            // the part of a particle owed to the next frame
    std::vector<Particle> particles_;
};

}  // namespace fc
