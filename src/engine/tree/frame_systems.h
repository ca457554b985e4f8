#pragma once
// The systems every running world has, added in their frame order: input (step 2), then
// tweens, particles and audio (step 5).
#include "engine/systems/audio_system.h"
#include "engine/systems/input_system.h"
#include "engine/systems/particle_system.h"
#include "engine/systems/tween_system.h"

namespace fc::engine {

struct FrameSystems {
    explicit FrameSystems(World& world) : input(world), tweens(world), particles(world), audio(world) {
        world.add_system(&input);
        world.add_system(&tweens);
        world.add_system(&particles);
        world.add_system(&audio);
    }
    FrameSystems(const FrameSystems&) = delete;
    FrameSystems& operator=(const FrameSystems&) = delete;

    InputSystem input;
    TweenSystem tweens;
    ParticleSystem particles;
    AudioSystem audio;
};

}  // namespace fc::engine
