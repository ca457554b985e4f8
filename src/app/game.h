#pragma once
// The whole game wired together: scene files, settings, the world and its systems.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/draw_list.h"
#include "engine/frame_systems.h"
#include "engine/parental_gate.h"
#include "engine/photo_album.h"
#include "engine/registry.h"
#include "engine/scene_file.h"
#include "engine/script_runner.h"
#include "engine/settings_store.h"
#include "engine/sprite_catalogue.h"
#include "engine/state_dump.h"
#include "engine/world.h"

namespace fc {

class Game : public engine::ScriptHost {
public:
    // Reads every scene file; raises engine::SceneError on bad data.
    Game(const Options& options, engine::DeviceServices& device);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    void start();                         // builds the first scene
    int run_headless();                   // the script, or until quit / 10 minutes
    int run_script(engine::ScriptHost& host);  // reads, checks and runs the --script file on `host`
    void write_exit_dump();

    engine::World& world() override { return *world_; }
    engine::InputSystem& input() override { return systems_->input; }
    float frame_seconds() const override { return 1.0f / static_cast<float>(options_.fps); }
    void step_frame() override;
    nlohmann::json state() override;
    bool screenshot(const std::string& file, std::string& error) override;

    engine::StateDump& dumper() { return dump_; }
    const engine::SpriteCatalogue& sprites() const { return sprites_; }
    // The device's PNG writer for `screenshot`; without one, screenshots fail with a message.
    void set_screenshot_writer(std::function<bool(const std::string& file, std::string& error)> writer) {
        screenshot_writer_ = std::move(writer);
    }
    // The device's drawing of photos; without one, photos fail with a line in the log.
    void set_photo_writer(engine::PhotoAlbum::Writer writer) { album_->set_writer(std::move(writer)); }
    engine::AudioSystem& audio() { return systems_->audio; }   // the device hands its AudioOutput here
    engine::DrawList draw_list() const;                 // what the current frame shows
    const Options& options() const { return options_; }

private:
    Options options_;
    engine::Registry registry_;
    engine::SpriteCatalogue sprites_;
    engine::SceneCatalogue scenes_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::SettingsStore> settings_;
    std::unique_ptr<engine::FrameSystems> systems_;
    std::unique_ptr<engine::ParentalGate> gate_;
    std::unique_ptr<engine::PhotoAlbum> album_;
    engine::StateDump dump_;
    std::function<bool(const std::string&, std::string&)> screenshot_writer_;
};

std::string default_assets_dir();

}  // namespace fc
