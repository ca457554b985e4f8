#pragma once
// A scene layer with in-memory scene files, stepped frame by frame at 60 frames a second.
#include <memory>
#include <optional>
#include <string>

#include "app/game_components.h"
#include "core/game_manager.h"
#include "engine/scene_data/scene_file.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/tree/frame_systems.h"
#include "engine/tree/registry.h"
#include "engine/tree/world.h"

namespace fc::test {

struct TestWorld {
    engine::Registry registry;
    engine::SpriteCatalogue sprites;
    engine::SceneCatalogue scenes{registry, sprites};
    std::unique_ptr<engine::FolderAssets> assets;
    engine::Services services;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::FrameSystems> systems;
    std::optional<engine::Binding> bound;  // the test calls game code directly, as the engine would
    engine::InputSystem* input = nullptr;

    TestWorld() { register_game_components(registry); }
    // The run's play state, also before the world is built.
    GameManager& play() { return services.run_records().get<GameManager>(); }
    void add_scene(const std::string& name, const std::string& json) { scenes.add(name, name + ".json", json); }
    // Builds the world and its systems (after every scene and component is added).
    engine::World& build(const std::string& assets_dir = FROSTCUP_ASSETS_DIR) {
        bound.reset();
        systems.reset();
        assets = std::make_unique<engine::FolderAssets>(assets_dir);
        services.set_assets(*assets);
        world = std::make_unique<engine::World>(registry, scenes, services);
        bound.emplace(*world);
        systems = std::make_unique<engine::FrameSystems>(*world);
        input = &systems->input;
        return *world;
    }
    // Builds the world and loads scene `index`.
    engine::World& start(int index = 0) {
        build();
        world->load_now(index);
        return *world;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame(1.0f / 60.0f);
    }
    Object& object(const std::string& name) { return *world->find(name); }
    bool logged(const std::string& text) const { return services.log().has(text); }
    int errors() const {
        int n = 0;
        for (auto& l : services.log().lines()) n += l.level == engine::LogLevel::error;
        return n;
    }
};

}  // namespace fc::test
