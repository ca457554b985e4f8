#pragma once
// The whole game wired together: scene files, settings, the world and its systems.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/options.h"
#include "engine/asset_reader.h"
#include "engine/draw_list.h"
#include "engine/frame_loop.h"
#include "engine/frame_systems.h"
#include "engine/parental_gate.h"
#include "engine/photo_album.h"
#include "engine/registry.h"
#include "engine/scene_file.h"
#include "engine/script_runner.h"
#include "engine/services.h"
#include "engine/settings_store.h"
#include "engine/sprite_catalogue.h"
#include "engine/state_dump.h"
#include "engine/world.h"

namespace fc {

class Game : public engine::ScriptHost {
public:
    // Reads every scene file from `assets`; raises engine::SceneError on bad data. The frames
    // run on `device`; the assets and the device must outlive the game.
    Game(const Options& options, const engine::AssetReader& assets, engine::DeviceServices& device);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    void start();  // builds the first scene
    // Reads and checks the --script, writes its leading settings and builds the first scene,
    // so that a device can ready what the first frame shows before run(), which does it when
    // not done yet. 0, or the exit code to stop with; a second call gives the first's answer.
    int prepare();
    // The whole run: the --script on the fixed clock, or else frames until the game quits or
    // the device closes; on the device's clock where it has one, and headless runs end after
    // --quit-after or 10 minutes of game time. Returns the exit code.
    int run();
    int run_script(engine::ScriptHost& host);  // reads, checks and runs the --script file on `host`
    void write_exit_dump();

    engine::World& world() override { return *world_; }
    engine::InputSystem& input() override { return systems_->input; }
    float frame_seconds() const override { return 1.0f / static_cast<float>(options_.fps); }
    void step_frame() override { loop_->step(frame_seconds()); }
    nlohmann::json state() override;
    bool screenshot(const std::string& file, std::string& error) override;

    engine::StateDump& dumper() { return dump_; }
    const engine::SpriteCatalogue& sprites() const { return sprites_; }
    const engine::AssetReader& assets() const { return services_.assets(); }
    // The device's PNG writer for `screenshot`; without one, screenshots fail with a message.
    void set_screenshot_writer(std::function<bool(const std::string& file, std::string& error)> writer) {
        screenshot_writer_ = std::move(writer);
    }
    // The device's drawing of photos; without one, photos fail with a line in the log.
    void set_photo_writer(engine::PhotoAlbum::Writer writer) { album_->set_writer(std::move(writer)); }
    engine::AudioSystem& audio() { return systems_->audio; }                    // the device hands its AudioOutput here
    void time_frames(engine::FrameTimes* times) { loop_->time_frames(times); }  // each shown frame's phases
    engine::DrawList draw_list() const;                                         // what the current frame shows
    // Every picture the scene on screen could show, then those of each scene it can lead to:
    // the next in the build list (after the last step, the first step again) and the menu.
    std::vector<engine::DrawList> pictures_ahead();
    void learn_pictures();  // works out what every scene could show now, for a start with time to spare
    const Options& options() const { return options_; }

private:
    Options options_;
    engine::Registry registry_;
    engine::SpriteCatalogue sprites_;
    engine::SceneCatalogue scenes_;
    engine::Services services_;
    std::unique_ptr<engine::SettingsStore> settings_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::FrameSystems> systems_;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::unique_ptr<engine::ParentalGate> gate_;
    std::unique_ptr<engine::PhotoAlbum> album_;
    engine::StateDump dump_;
    std::function<bool(const std::string&, std::string&)> screenshot_writer_;
    std::optional<int> prepared_;            // prepare()'s answer
    std::vector<engine::ScriptStep> steps_;  // of the --script, once prepared
    struct ScenePictures {
        engine::DrawList first;  // as its file has it before anything runs
        engine::DrawList every;  // see engine::collect_every_picture
    };
    const ScenePictures& pictures_of(int build_index);
    std::map<int, ScenePictures> scene_pictures_;  // by build index, worked out once
};

std::string default_assets_dir();
std::filesystem::path assets_folder(const Options& options);    // --assets, or the build's assets folder
inline constexpr const char* kFontFile = "font/Quicksand.ttf";  // in the assets
std::filesystem::path settings_file(const Options& options);    // --settings, or the preferences folder's file

}  // namespace fc
