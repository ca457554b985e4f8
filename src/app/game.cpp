#include "app/game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_components.h"
#include "core/game_manager.h"
#include "engine/device_api/draw_collector.h"
#include "engine/diagnostics/presentation_dump.h"
#include "engine/scene_data/json_text.h"
#include "engine/scene_data/whole_file.h"
#include "links/build_settings.h"

namespace fc {

namespace fs = std::filesystem;

// Prefers the folder compiled in, if the build names one and it exists on this machine; otherwise
// "assets", relative to the working directory.
std::string default_assets_dir() {
#ifdef FROSTCUP_ASSETS_DIR
    if (fs::exists(FROSTCUP_ASSETS_DIR)) return FROSTCUP_ASSETS_DIR;
#endif
    return "assets";
}

fs::path settings_file(const Options& options) {
    // Every device keeps them in the same place, so a headless run reads what the window wrote.
    return options.settings.empty() ? engine::SettingsStore::default_file() : fs::path(options.settings);
}

static nlohmann::json play_state(engine::Services& services) {
    const auto& g = services.run_records().get<GameManager>();
    return {{"Glass_Shape", g.Glass_Shape},   {"Cap_Shape", g.Cap_Shape},
            {"Flavour", g.Flavour},           {"Fruits_Sel", g.Fruits_Sel},
            {"Sticker_Sel", g.Sticker_Sel},   {"Stra_Sel", g.Stra_Sel},
            {"Check_Canvas", g.Check_Canvas}, {"b_isPartical_start", g.b_isPartical_start},
            {"FillAmount1", g.FillAmount1}};
}

fs::path assets_folder(const Options& options) {
    return options.assets.empty() ? fs::path(default_assets_dir()) : fs::path(options.assets);
}

std::unique_ptr<engine::AssetReader> open_assets(const Options& options) {
    auto folder = std::make_unique<engine::FolderAssets>(assets_folder(options));
    if (!folder->is_file(engine::kAssetList)) return folder;
    return std::make_unique<engine::ListedAssets>(std::move(folder));
}

Game::Game(const Options& options, const engine::AssetReader& assets, engine::DeviceServices& device)
    : options_(options), scenes_(registry_, sprites_) {
    register_game_components(registry_);
    for (const auto& [name, type] : registry_.types())
        for (const FieldSlot& slot : type->table.fields)
            if (slot.picked) picked_fields_.push_back(&slot);
    services_.set_assets(assets);
    sprites_.scan(assets, "art");
    // The measured filling is a scene file of its own for "Scene3".
    std::map<std::string, std::string> variants;
    if (options_.filling == "particles") variants["Scene3"] = "Scene3_particles.json";
    scenes_.load(assets, "scenes", variants);
    services_.log().set_echo(options_.log);
    services_.set_device(device);
    services_.seed(options_.seed);
    services_.set_package_identifier(build::package_identifier);
    settings_ = std::make_unique<engine::SettingsStore>(settings_file(options_), services_.log());
    services_.set_settings(*settings_);
    // The gate's board is scene data, read and checked once like the scenes; a run without the
    // gate needs none of its pictures.
    if (options_.parental_gate && FROSTCUP_PARENTAL_GATE) gate_board_ = engine::ParentalGate::read_board(assets, registry_, sprites_);
    build_world();
}

void Game::build_world() {
    // An old world's objects are let go while its systems still hear of it.
    loop_.reset();
    world_.reset();
    album_.reset();
    gate_.reset();
    systems_.reset();
    services_.start_new_run();
    world_ = std::make_unique<engine::World>(registry_, scenes_, services_);
    systems_ = std::make_unique<engine::FrameSystems>(*world_);
    systems_->audio.set_output(audio_output_);
    loop_ = std::make_unique<engine::FrameLoop>(*world_, systems_->input, sprites_);
    loop_->time_frames(frame_times_);
    dump_ = engine::StateDump();
    dump_.add_object_part([t = &systems_->tweens](const Object& o, nlohmann::json& e) { e["tweens"] = t->count(o.id()); });
    dump_.add_top_part([s = &services_](nlohmann::json& d) { d["play"] = play_state(*s); });
    engine::add_presentation_parts(dump_, systems_->audio);
    // After the input system, so that the gate sees the back key before the game does.
    const bool gated = options_.parental_gate && FROSTCUP_PARENTAL_GATE;
    gate_ = std::make_unique<engine::ParentalGate>(*world_, systems_->input, gate_board_, gated);
    world_->add_system(gate_.get());
    dump_.add_top_part([g = gate_.get()](nlohmann::json& d) { d["gate"] = g->state(); });
    album_ = std::make_unique<engine::PhotoAlbum>(
        *world_, sprites_, options_.photos.empty() ? engine::PhotoAlbum::default_folder() : fs::path(options_.photos));
    if (photo_writer_) album_->set_writer(photo_writer_);
    world_->add_system(album_.get());
    dump_.add_top_part([a = album_.get()](nlohmann::json& d) { d["photos"] = a->photos(); });
    for (const auto& part : device_dump_parts_) dump_.add_top_part(part);
}

bool Game::relaunch() {
    services_.cancel_quit();
    build_world();
    start();
    return true;
}

void Game::add_dump_part(engine::StateDump::TopPart part) {
    device_dump_parts_.push_back(part);
    dump_.add_top_part(std::move(part));
}

void Game::set_photo_writer(engine::PhotoAlbum::Writer writer) {
    photo_writer_ = writer;
    album_->set_writer(std::move(writer));
}

void Game::set_audio_output(engine::AudioOutput* output) {
    audio_output_ = output;
    systems_->audio.set_output(output);
}

void Game::time_frames(engine::FrameTimes* times) {
    frame_times_ = times;
    loop_->time_frames(times);
}

Game::~Game() {
    // The loop goes first because it refers to the world. The world goes next, while the services,
    // the settings, the gate and the album it was given still exist; those are members destroyed
    // after this body.
    loop_.reset();
    world_.reset();
}

void Game::start() {
    int first = 0;
    if (!options_.scene.empty()) {
        first = scenes_.index_of(options_.scene);
        if (first < 0) {
            std::string names;
            for (int i = 0; i < scenes_.count(); ++i) names += (i ? ", " : "") + scenes_.scene(i).name;
            throw UnknownScene("--scene: no scene named \"" + options_.scene + "\"; the scenes are " + names);
        }
        // What the first scene leaves to the others (the music) comes along, as at a launch.
        if (first > 0) world_->build_kept_objects_of(0);
    }
    world_->load_now(first);
}

engine::DrawList Game::draw_list() const { return engine::collect_draw_list(*world_, sprites_); }

std::uint64_t Game::picks() const {
    // One number for all the picks, different whenever one of them is (FNV-1a over them).
    std::uint64_t h = 14695981039346656037ull;
    if (picked_fields_.empty()) return h;
    engine::Binding bound(*world_);  // the play state is the running game's
    for (const FieldSlot* slot : picked_fields_) h = (h ^ static_cast<std::uint32_t>(slot->picked())) * 1099511628211ull;
    return h;
}

std::vector<engine::DrawList> Game::pictures_ahead() {
    // A choice made since the lists were worked out changes what the later steps can show.
    if (const std::uint64_t now = picks(); now != pictures_picks_) {
        scene_pictures_.clear();
        pictures_picks_ = now;
    }
    // The build list puts the splash first and the menu second; every home button leads to the
    // menu, and so does the last step's replay.
    constexpr int kMenu = 1;
    const int now = world_->current_index(), count = scenes_.count();
    if (now < 0) return {};
    std::vector<int> following;
    for (int next : {now + 1 < count ? now + 1 : kMenu, kMenu})
        if (next < count && next != now && std::find(following.begin(), following.end(), next) == following.end())
            following.push_back(next);
    // Within the budget, first what the next step shows on its first frame (a scene change
    // without its backdrop would flash), then what a tap here brings in, then the menu's first
    // frame, then whatever else the next step could show (the menu's panels can wait for a tap
    // there).
    if (following.empty()) return {pictures_of(now).every};
    std::vector<engine::DrawList> lists{pictures_of(following.front()).first, pictures_of(now).every};
    for (std::size_t i = 1; i < following.size(); ++i) lists.push_back(pictures_of(following[i]).first);
    lists.push_back(pictures_of(following.front()).every);
    return lists;
}

void Game::learn_pictures() {
    pictures_picks_ = picks();
    for (int i = 0; i < scenes_.count(); ++i) pictures_of(i);
}

const Game::ScenePictures& Game::pictures_of(int index) {
    auto found = scene_pictures_.find(index);
    if (found != scene_pictures_.end()) return found->second;
    // Built apart, never started: nothing of it runs, it only says what it could show.
    engine::World unstarted(registry_, scenes_, services_);
    engine::Binding bound(*world_);  // what it could show may hang on what the play state picked
    unstarted.build_unstarted(index);
    return scene_pictures_
        .emplace(index, ScenePictures{engine::collect_draw_list(unstarted, sprites_), engine::collect_every_picture(unstarted, sprites_)})
        .first->second;
}

nlohmann::json Game::state() { return dump_.dump(*world_); }

// Works only once a writer has been set; without one it fails with a message and writes nothing.
bool Game::screenshot(const std::string& file, std::string& error) {
    if (screenshot_writer_) return screenshot_writer_(file, error);
    error = "screenshots need a drawing device, and none was given";
    return false;
}

bool Game::write_exit_dump() {
    if (options_.dump_on_exit.empty()) return true;
    std::string error;
    if (engine::write_file(options_.dump_on_exit, engine::json_text(state(), 2) + "\n", error)) return true;
    std::cerr << "frostcup: --dump-on-exit: " << error << "\n";
    return false;
}

// Does its work on the first call and keeps the result, so a later call returns the same code
// without reading the script or loading the scene again. 0 means ready to run, 2 an unreadable
// script, and other codes come from the parser.
int Game::prepare() {
    if (prepared_) return *prepared_;
    prepared_ = 0;
    if (!options_.script.empty()) {
        std::error_code ec;
        std::ifstream in;
        // Opening a directory as a stream can succeed on Linux, so it is ruled out here; with the
        // error code a bad path gives false instead of an exception.
        if (std::filesystem::is_regular_file(options_.script, ec)) in.open(options_.script);
        if (!in.is_open()) {
            std::cerr << "frostcup: cannot read script " << options_.script << "\n";
            return *(prepared_ = 2);
        }
        std::stringstream text;
        text << in.rdbuf();
        // The last argument is the length of a frame in seconds, 1/60 at 60 frames a second.
        const auto result = engine::ScriptRunner::parse(options_.script, text.str(), steps_, 1.0 / options_.fps);
        if (result.exit_code) {
            std::cerr << "frostcup: " << result.message << "\n";
            return *(prepared_ = result.exit_code);
        }
        // Stored before start(), so the first scene already finds these values.
        for (auto& [key, value] : engine::ScriptRunner::take_leading_settings(steps_)) settings_->write_int(key, value);
    }
    start();
    return 0;
}

bool Game::frame() {
    if (!loop_->open() || services_.quit_requested()) return false;
    next_frame_ = loop_->step(next_frame_ > 0 ? next_frame_ : frame_seconds());
    return true;
}

int Game::run_script(engine::ScriptHost& host) {
    if (const int code = prepare()) return code;
    const auto result = engine::ScriptRunner::run(options_.script, steps_, host);
    const bool dumped = write_exit_dump();
    if (result.exit_code) std::cerr << "frostcup: " << result.message << "\n";
    return result.exit_code ? result.exit_code : dumped ? 0 : 1;
}

int Game::run() {
    if (!options_.script.empty()) return run_script(*this);
    if (const int code = prepare()) return code;
    const auto limit = options_.headless ? std::optional(options_.quit_after.value_or(600.0)) : options_.quit_after;
    loop_->run(frame_seconds(), limit, !options_.record.empty());
    return write_exit_dump() ? 0 : 1;
}

}  // namespace fc
