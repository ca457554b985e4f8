#pragma once
// What differs between a desktop process and a web page once the window's game is wired: the
// build compiles one of host_desktop.cpp and host_page.cpp.
#include <memory>
#include <string>

#include "app/game.h"
#include "app/recorder.h"
#include "device/sdl/mixer_audio.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/window_device.h"
#include "engine/diagnostics/frame_times.h"

namespace fc {

// Everything a window's run keeps, made in this order and let go in the other.
struct WindowRun {
    std::unique_ptr<device::WindowDevice> window;
    engine::FrameTimes times;
    std::unique_ptr<engine::AssetReader> assets;
    std::unique_ptr<device::MixerAudio> sound;  // outlives the game, whose sounds it plays
    std::unique_ptr<Game> game;
    std::unique_ptr<device::PictureCanvas> canvas;
    std::unique_ptr<Recorder> recorder;
    WindowRun() = default;
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
    ~WindowRun() {
        if (game) game->set_audio_output(nullptr);
    }
};

// Runs the game to its end: the desktop loops here and returns the exit code; a page hands the
// frames to the browser and returns at once, keeping `run` for as long as the page is open (and
// offers each photo taken as a download).
int host_run(std::unique_ptr<WindowRun> run);

// Whether the start may make the sound, the game and its first pictures on a thread beside the
// one making the window: the desktop's may where it has threads; a page's sound opens on the
// page's own thread only (the browser's audio is the page's, not its workers').
bool host_starts_beside_window();

}  // namespace fc
