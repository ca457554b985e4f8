// frostcup: the game. See the README for the command line and scripted runs.
#include <exception>
#include <iostream>
#include <thread>

#include "app/game.h"
#include "app/monkey_run.h"
#include "app/recorder.h"
#include "device/headless/headless_device.h"
#include "device/sdl/memory_habits.h"
#include "device/sdl/mixer_audio.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/window_device.h"

namespace {

namespace fs = std::filesystem;
using fc::device::WindowDevice;

// Screenshots and photos are drawn on a 1920 x 1080 picture by the window's own painter, in both modes.
void give_screenshots(fc::Game& game, std::unique_ptr<fc::device::PictureCanvas>& canvas) {
    auto draw = [&game, &canvas](const fc::engine::DrawList& list, const std::string& file, std::string& error) {
        if (!canvas) canvas = std::make_unique<fc::device::PictureCanvas>(1920, 1080, game.sprites(), game.assets(), fc::kFontFile);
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

int run_headless(const fc::Options& options) {
    fc::device::HeadlessDevice device;
    const fc::engine::FolderAssets assets(fc::assets_folder(options));
    fc::Game game(options, assets, device);
    std::unique_ptr<fc::device::PictureCanvas> canvas;
    give_screenshots(game, canvas);
    dump_pointer(game, nullptr);
    return game.run();
}

int run_window(const fc::Options& options) {
    fc::device::return_large_blocks_at_once();
    std::string error;
    auto window = WindowDevice::open("Frostcup", options.fullscreen, error);
    if (!window) {
        std::cerr << "frostcup: cannot open a window (" << error << ").\n"
                  << "Where there is no display, run with --headless (and --script FILE to drive the game).\n";
        return 2;
    }
    fc::engine::FrameTimes times;
    if (!options.frame_times.empty() && !times.open(options.frame_times, error)) {
        std::cerr << "frostcup: --frame-times: " << error << "\n";
        return 2;
    }
    window->time_frames(&times);
    const fc::engine::FolderAssets assets(fc::assets_folder(options));
    // Making the renderer is the longest part of the start, and it must be done on this thread;
    // the rest of the start (sound, the scene files, the first scene and its pictures on their
    // way) touches no window, so it is done beside it.
    std::unique_ptr<fc::device::MixerAudio> sound;  // outlives the game, whose sounds it plays
    std::unique_ptr<fc::Game> made_game;
    std::unique_ptr<fc::device::PictureCanvas> canvas;
    std::unique_ptr<fc::Recorder> recorder;
    std::unique_ptr<fc::device::Painter> painter;
    int code = 0;
    std::exception_ptr failed;
    const fc::device::Letterbox output = window->output_guess();
    std::thread rest([&] {
        try {
            sound = std::make_unique<fc::device::MixerAudio>(assets);
            made_game = std::make_unique<fc::Game>(options, assets, *window);
            fc::Game& game = *made_game;
            game.time_frames(&times);
            game.audio().set_output(sound.get());
            give_screenshots(game, canvas);
            dump_pointer(game, window.get());
            if (!options.record.empty() && !(recorder = std::make_unique<fc::Recorder>(game, options.record))->ok()) {
                std::cerr << "frostcup: cannot write the recording " << options.record << "\n";
                code = 2;
                return;
            }
            if ((code = game.prepare())) return;
            painter = WindowDevice::make_painter(game.sprites(), assets, fc::kFontFile);
            painter->ask_ahead(game.draw_list(), output);
            game.learn_pictures();  // so that no scene change has to
        } catch (...) {
            failed = std::current_exception();
        }
    });
    const bool shown = window->make_window(error);
    rest.join();
    if (failed) std::rethrow_exception(failed);
    if (code) return code;
    if (!shown) {
        std::cerr << "frostcup: cannot open a window (" << error << ").\n";
        return 2;
    }
    fc::Game& game = *made_game;
    window->show_pictures(std::move(painter));
    window->ahead_of_scenes([&game] { return game.pictures_ahead(); });
    code = game.run();
    game.audio().set_output(nullptr);
    return code;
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
        if (options.monkey_events) return fc::run_monkey(options);
        return options.headless ? run_headless(options) : run_window(options);
    } catch (const fc::engine::SceneError& e) {
        std::cerr << "frostcup: bad game data: " << e.what() << "\n";
        return 2;
    }
}
