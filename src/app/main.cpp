// frostcup: the game. See the README for the command line and scripted runs.
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/host.h"
#include "app/monkey_run.h"
#include "app/recorder.h"
#include "device/headless/headless_device.h"
#include "device/sdl/memory_habits.h"
#include "device/sdl/mixer_audio.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/window_device.h"
#include "engine/scene_data/whole_file.h"

namespace {

namespace fs = std::filesystem;
using fc::device::WindowDevice;

// Screenshots and photos are drawn on a 1920 x 1080 picture by the window's own painter, in both modes.
void give_screenshots(fc::Game& game, std::unique_ptr<fc::device::PictureCanvas>& canvas) {
    auto draw = [&game, &canvas](const fc::engine::DrawList& list, std::string& png, std::string& error) {
        if (!canvas) {
            canvas = std::make_unique<fc::device::PictureCanvas>(1920, 1080, game.sprites(), game.assets(), fc::kFontFile);
            if (canvas->ready()) canvas->painter().log_to(game.world().services().log());
        }
        if (!canvas->ready()) {
            error = "cannot make a picture to draw on";
            return false;
        }
        canvas->draw(list);
        return canvas->encode_png(png, error);
    };
    game.set_screenshot_writer([&game, draw](const std::string& file, std::string& error) {
        std::string png;
        return draw(game.draw_list(), png, error) && fc::engine::write_file(file, png, error);
    });
    game.set_photo_writer(draw);
}

void dump_pointer(fc::Game& game, const WindowDevice* window) {
    game.add_dump_part([&game, window](nlohmann::json& d) {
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
    const auto assets = fc::open_assets(options);
    fc::Game game(options, *assets, device);
    std::unique_ptr<fc::device::PictureCanvas> canvas;
    give_screenshots(game, canvas);
    dump_pointer(game, nullptr);
    return game.run();
}

int run_window(const fc::Options& options) {
    fc::device::return_large_blocks_at_once();
    std::string error;
    auto run = std::make_unique<fc::WindowRun>();
    run->window = WindowDevice::open("Frostcup", options.fullscreen, error);
    if (!run->window) {
        std::cerr << "frostcup: cannot open a window (" << error << ").\n"
                  << "Where there is no display, run with --headless (and --script FILE to drive the game).\n";
        return 2;
    }
    WindowDevice& window = *run->window;
    if (!options.frame_times.empty() && !run->times.open(options.frame_times, error)) {
        std::cerr << "frostcup: --frame-times: " << error << "\n";
        return 2;
    }
    window.time_frames(&run->times);
    run->assets = fc::open_assets(options);
    // Making the renderer is the longest part of the start, and it must be done on this thread;
    // the rest of the start (sound, the scene files, the first scene and its pictures on their
    // way) touches no window, so it is done beside it where there are threads.
    std::unique_ptr<fc::device::Painter> painter;
    int code = 0;
    std::exception_ptr failed;
    const fc::device::Letterbox output = window.output_guess();
    const auto rest = [&] {
        try {
            run->sound = std::make_unique<fc::device::MixerAudio>(*run->assets);
            run->game = std::make_unique<fc::Game>(options, *run->assets, window);
            fc::Game& game = *run->game;
            run->sound->log_to(game.world().services().log());
            game.time_frames(&run->times);
            game.set_audio_output(run->sound.get());
            give_screenshots(game, run->canvas);
            dump_pointer(game, &window);
            if (!options.record.empty() && !(run->recorder = std::make_unique<fc::Recorder>(game, options.record))->ok()) {
                std::cerr << "frostcup: cannot write the recording " << options.record << "\n";
                code = 2;
                return;
            }
            if ((code = game.prepare())) return;
            painter = WindowDevice::make_painter(game.sprites(), *run->assets, fc::kFontFile);
            painter->log_to(game.world().services().log());
            painter->ask_ahead(game.draw_list(), output);
            game.learn_pictures();  // so that no scene change has to
        } catch (...) {
            failed = std::current_exception();
        }
    };
    bool shown = false;
    if (fc::host_starts_beside_window()) {
        std::thread beside(rest);
        shown = window.make_window(error);
        beside.join();
    } else {  // no threads, or a page: the window first, then the rest
        shown = window.make_window(error);
        if (shown) rest();
    }
    if (failed) std::rethrow_exception(failed);
    if (code) return code;
    if (!shown) {
        std::cerr << "frostcup: cannot open a window (" << error << ").\n";
        return 2;
    }
    fc::Game& game = *run->game;
    // Hidden (minimised, in the background), the game's time stops and so does its sound.
    window.when_shown([sound = run->sound.get()](bool is_shown) { sound->hold(!is_shown); });
    window.show_pictures(std::move(painter));
    window.ahead_of_scenes([&game] { return game.pictures_ahead(); }, [&game] { return game.picks(); });
    // A clip decoded on the frame that first plays it holds that frame up (the menu's music, and
    // on the page its half-rate copy resampled as it is decoded): every clip is decoded beside
    // from the start, long before it is played.
    std::vector<std::string> clips;
    for (const std::string& name : run->assets->list("sound"))
        if (name.ends_with(".wav")) clips.push_back("sound/" + name);
    run->sound->decode_ahead(std::move(clips));
    return fc::host_run(std::move(run));
}

}  // namespace

int main(int argc, char** argv) {
    fc::Options options;
    std::string error;
    if (!fc::parse_options(argc, argv, options, error)) {
        std::cerr << "frostcup: " << error << "\n" << fc::usage();
        return 2;
    }
    if (options.help) {
        std::cout << fc::usage();
        return 0;
    }
    try {
        if (options.monkey_events) return fc::run_monkey(options);
        return options.headless ? run_headless(options) : run_window(options);
    } catch (const fc::UnknownScene& e) {
        std::cerr << "frostcup: " << e.what() << "\n";
        return 2;
    } catch (const fc::engine::SceneError& e) {
        std::cerr << "frostcup: bad game data: " << e.what() << "\n";
        return 2;
    }
}
