#pragma once
// The whole game wired together: scene files, settings, the world and its systems.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app/options.h"
#include "engine/device_api/draw_list.h"
#include "engine/diagnostics/script_runner.h"
#include "engine/diagnostics/state_dump.h"
#include "engine/grown_ups_gate/parental_gate.h"
#include "engine/photos/photo_album.h"
#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/scene_file.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/tree/frame_loop.h"
#include "engine/tree/frame_systems.h"
#include "engine/tree/registry.h"
#include "engine/tree/world.h"

namespace fc {

// A --scene that names no scene of the build list: the player's mistake, not bad game data.
struct UnknownScene : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Game : public engine::ScriptHost {
public:
    // Reads every scene file from `assets`; raises engine::SceneError on bad data. The frames
    // run on `device`; the assets and the device must outlive the game.
    Game(const Options& options, const engine::AssetReader& assets, engine::DeviceServices& device);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    void start();  // builds the first scene
    // The game launched again in this process, as a new run: a fresh world without kept
    // objects, the run's records (play state, class-wide fields) made afresh, the first scene
    // built again. The stored
    // settings, the developer log, the random numbers and the device carry on.
    bool relaunch() override;
    // Reads and checks the --script, writes its leading settings and builds the first scene,
    // so that a device can ready what the first frame shows before run(), which does it when
    // not done yet. 0, or the exit code to stop with; a second call gives the first's answer.
    int prepare();
    // The whole run: the --script on the fixed clock, or else frames until the game quits or
    // the device closes; on the device's clock where it has one, and headless runs end after
    // --quit-after or 10 minutes of game time. Returns the exit code.
    int run();
    // One frame on the device's clock, as run() runs them, for a host that calls every frame
    // itself (a web page); false once the game is over: it quit, or the device was closed.
    bool frame();
    int run_script(engine::ScriptHost& host);  // reads, checks and runs the --script file on `host`
    bool write_exit_dump();                    // false when it was asked for and could not be written

    engine::World& world() override { return *world_; }
    engine::InputSystem& input() override { return systems_->input; }
    float frame_seconds() const override { return 1.0f / static_cast<float>(options_.fps); }
    void step_frame() override { loop_->step(frame_seconds()); }
    nlohmann::json state() override;
    bool screenshot(const std::string& file, std::string& error) override;

    void add_dump_part(engine::StateDump::TopPart part);  // kept for every run of the process
    const engine::SpriteCatalogue& sprites() const { return sprites_; }
    const engine::AssetReader& assets() const { return services_.assets(); }
    // The device's PNG writer for `screenshot`; without one, screenshots fail with a message.
    void set_screenshot_writer(std::function<bool(const std::string& file, std::string& error)> writer) {
        screenshot_writer_ = std::move(writer);
    }
    // The device's drawing of photos; without one, photos fail with a line in the log.
    void set_photo_writer(engine::PhotoAlbum::Writer writer);
    void set_audio_output(engine::AudioOutput* output);  // the device's sound, for every run
    void time_frames(engine::FrameTimes* times);         // each shown frame's phases
    engine::DrawList draw_list() const;                  // what the current frame shows
    // Every picture the scene on screen could show, then those of each scene it can lead to:
    // the next in the build list (after the last step, whose replay leads there too, the menu)
    // and the menu.
    std::vector<engine::DrawList> pictures_ahead();
    // Changes whenever a choice the play state has made changes which pictures the scenes can show
    // (see Table::picked_by): the pictures ahead are then worth asking for again.
    std::uint64_t picks() const;
    void learn_pictures();  // works out what every scene could show now, for a start with time to spare
    const Options& options() const { return options_; }
    const engine::SettingsStore& settings() const { return *settings_; }
    const std::vector<std::string>& photos() const { return album_->photos(); }  // written so far, in order

private:
    void build_world();  // the world and everything that belongs to one run

    Options options_;
    engine::Registry registry_;
    engine::SpriteCatalogue sprites_;
    engine::SceneCatalogue scenes_;
    engine::Services services_;
    std::unique_ptr<engine::SettingsStore> settings_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::FrameSystems> systems_;
    std::unique_ptr<engine::FrameLoop> loop_;
    engine::SceneData gate_board_;
    std::unique_ptr<engine::ParentalGate> gate_;
    std::unique_ptr<engine::PhotoAlbum> album_;
    engine::StateDump dump_;
    std::vector<engine::StateDump::TopPart> device_dump_parts_;
    engine::PhotoAlbum::Writer photo_writer_;
    engine::AudioOutput* audio_output_ = nullptr;
    engine::FrameTimes* frame_times_ = nullptr;
    std::function<bool(const std::string&, std::string&)> screenshot_writer_;
    std::optional<int> prepared_;            // prepare()'s answer
    std::vector<engine::ScriptStep> steps_;  // of the --script, once prepared
    float next_frame_ = 0;                   // frame(): the seconds the device took for the last one
    struct ScenePictures {
        engine::DrawList first;  // as its file has it before anything runs
        engine::DrawList every;  // see engine::collect_every_picture
    };
    const ScenePictures& pictures_of(int build_index);
    std::map<int, ScenePictures> scene_pictures_;  // by build index, worked out once for the picks_
    std::uint64_t pictures_picks_ = 0;
    std::vector<const FieldSlot*> picked_fields_;  // of every component type, those with a pick
};

std::string default_assets_dir();
std::filesystem::path assets_folder(const Options& options);  // --assets, or the build's assets folder
// The reader of that folder; through its list of files where it has one (engine::kAssetList).
std::unique_ptr<engine::AssetReader> open_assets(const Options& options);
inline constexpr const char* kFontFile = "font/Quicksand.ttf";  // in the assets
std::filesystem::path settings_file(const Options& options);    // --settings, or the preferences folder's file

}  // namespace fc
