// frostcup: the game. See the README for the command line and scripted runs.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "device/headless/headless_device.h"
#include "device/sdl/memory_habits.h"
#include "device/sdl/mixer_audio.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/window_device.h"

namespace {

namespace fs = std::filesystem;
using fc::device::WindowDevice;

fs::path font_file(const fc::Options& o) {
    return (o.assets.empty() ? fs::path(fc::default_assets_dir()) : fs::path(o.assets)) / "font" / "Quicksand.ttf";
}

// Screenshots and photos are drawn on a 1920 x 1080 picture by the window's own painter, in both modes.
void give_screenshots(fc::Game& game, std::unique_ptr<fc::device::PictureCanvas>& canvas) {
    auto draw = [&game, &canvas](const fc::engine::DrawList& list, const std::string& file, std::string& error) {
        if (!canvas) canvas = std::make_unique<fc::device::PictureCanvas>(1920, 1080, game.sprites(), font_file(game.options()));
        if (!canvas->ready()) {
            error = "cannot make a picture to draw on";
            return false;
        }
        canvas->draw(list);
        return canvas->save_png(file, error);
    };
    game.set_screenshot_writer([&game, draw](const std::string& file, std::string& error) { return draw(game.draw_list(), file, error); });
    game.set_photo_writer(draw);
}

void dump_pointer(fc::Game& game, const WindowDevice* window) {
    game.dumper().add_top_part([&game, window](nlohmann::json& d) {
        const fc::Vec2 at = game.input().pointer_position();
        d["pointer"] = {{"position", {at.x, at.y}}, {"held", game.input().pointer_held()}};
        if (!window) return;
        const fc::Vec2 down = window->last_pointer_down();
        d["pointer"]["last_down"] = {down.x, down.y};
        d["pointer"]["downs"] = window->pointer_downs();
    });
}

using fc::engine::FrameTimes;

// Draws the frame the world has just run; `times` hears each phase (the update is before).
void show_frame(fc::Game& game, WindowDevice& window, FrameTimes& times) {
    times.lap(FrameTimes::update);
    const fc::engine::DrawList list = game.draw_list();
    times.lap(FrameTimes::draw_list);
    window.present(list, game.input().cursor_visible);
    const bool first = times.frames() == 0;
    times.end(game.world().current_name());
    if (first && times.recording())
        std::cerr << "frostcup: first frame shown at " << std::fixed
                  << std::chrono::duration<double>(times.first_shown().time_since_epoch()).count()
                  << " s of the monotonic clock\n";
}

// A script run in the window: the fixed clock of scripts, with every frame shown.
class WindowScript : public fc::engine::ScriptHost {
public:
    WindowScript(fc::Game& game, WindowDevice& window, FrameTimes& times) : game_(game), window_(window), times_(times) {}
    fc::engine::World& world() override { return game_.world(); }
    fc::engine::InputSystem& input() override { return game_.input(); }
    float frame_seconds() const override { return game_.frame_seconds(); }
    void step_frame() override {
        times_.begin();
        open_ = open_ && window_.pump(game_.input());
        game_.step_frame();
        if (!open_) return;
        show_frame(game_, window_, times_);
        window_.pace();
    }
    nlohmann::json state() override { return game_.state(); }
    bool screenshot(const std::string& file, std::string& error) override { return game_.screenshot(file, error); }

private:
    fc::Game& game_;
    WindowDevice& window_;
    FrameTimes& times_;
    bool open_ = true;
};

int run_script_in_window(fc::Game& game, WindowDevice& window, FrameTimes& times) {
    WindowScript host(game, window, times);
    return game.run_script(host);
}

int run_headless(const fc::Options& options) {
    fc::device::HeadlessDevice device;
    fc::Game game(options, device);
    std::unique_ptr<fc::device::PictureCanvas> canvas;
    give_screenshots(game, canvas);
    dump_pointer(game, nullptr);
    return game.run_headless();
}

int run_window(fc::Options options) {
    fc::device::return_large_blocks_at_once();
    std::string error;
    auto window = WindowDevice::open("Frostcup", options.fullscreen, error);
    if (!window) {
        std::cerr << "frostcup: cannot open a window (" << error << ").\n"
                  << "Where there is no display, run with --headless (and --script FILE to drive the game).\n";
        return 2;
    }
    FrameTimes times;
    if (!options.frame_times.empty() && !times.open(options.frame_times, error)) {
        std::cerr << "frostcup: --frame-times: " << error << "\n";
        return 2;
    }
    window->time_frames(&times);
    if (options.settings.empty()) options.settings = fc::device::preferences_file().string();
    fc::device::MixerAudio sound;  // outlives the game, whose sounds it plays
    fc::Game game(options, *window);
    game.audio().set_output(&sound);
    window->show_pictures(game.sprites(), font_file(options));
    std::unique_ptr<fc::device::PictureCanvas> canvas;
    give_screenshots(game, canvas);
    dump_pointer(game, window.get());
    if (!options.script.empty()) return run_script_in_window(game, *window, times);

    game.start();
    double shown = 0;  // frame time handed to the world, as --quit-after counts it
    float frame = game.frame_seconds();
    for (times.begin(); window->pump(game.input()) && !game.world().quit_requested(); times.begin()) {
        game.world().frame(frame);
        shown += frame;
        if (options.quit_after && shown >= *options.quit_after) break;
        show_frame(game, *window, times);
        frame = window->pace();
    }
    game.write_exit_dump();
    game.audio().set_output(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    fc::Options options;
    std::string error;
    if (!fc::parse_options(argc, argv, options, error)) {
        std::cerr << "frostcup: " << error << "\n" << fc::usage();
        return 2;
    }
    try {
        return options.headless ? run_headless(options) : run_window(options);
    } catch (const fc::engine::SceneError& e) {
        std::cerr << "frostcup: bad game data: " << e.what() << "\n";
        return 2;
    }
}
