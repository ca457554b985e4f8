#pragma once
// A scene layer with in-memory scene files, stepped frame by frame at 60 frames a second.
#include <memory>
#include <string>

#include "app/game_components.h"
#include "core/game_manager.h"
#include "engine/audio_system.h"
#include "engine/input_system.h"
#include "engine/particle_system.h"
#include "engine/tween_system.h"
#include "engine/registry.h"
#include "engine/scene_file.h"
#include "engine/settings_store.h"
#include "engine/sprite_catalogue.h"
#include "engine/world.h"

namespace fc::test {

struct TestWorld {
    engine::Registry registry;
    engine::SpriteCatalogue sprites;
    engine::SceneCatalogue scenes{registry, sprites};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::TweenSystem> tweens;
    std::unique_ptr<engine::ParticleSystem> particles;
    std::unique_ptr<engine::AudioSystem> audio;

    TestWorld() {
        register_game_components(registry);
        GameManager::reset_for_tests();
    }
    void add_scene(const std::string& name, const std::string& json) { scenes.add(name, name + ".json", json); }
    // Builds the world (after every scene and component is added) and loads scene `index`.
    engine::World& start(int index = 0) {
        world = std::make_unique<engine::World>(registry, scenes);
        input = std::make_unique<engine::InputSystem>(*world);
        world->add_system(input.get());
        tweens = std::make_unique<engine::TweenSystem>(*world);
        world->add_system(tweens.get());
        particles = std::make_unique<engine::ParticleSystem>(*world);
        world->add_system(particles.get());
        audio = std::make_unique<engine::AudioSystem>(*world, FROSTCUP_ASSETS_DIR);
        world->add_system(audio.get());
        world->load_now(index);
        return *world;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(1.0f / 60.0f);
    }
    Object& object(const std::string& name) { return *world->find(name); }
    bool logged(const std::string& text) const { return world->log().has(text); }
    int errors() const {
        int n = 0;
        for (auto& l : world->log().lines()) n += l.level == engine::LogLevel::error;
        return n;
    }
};

}  // namespace fc::test
