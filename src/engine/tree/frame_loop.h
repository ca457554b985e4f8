#pragma once
// The one frame loop of every run: headless, scripted and in the window. A step is the same
// everywhere: the device hands over its input, the world runs one frame, the device shows it
// (a device that shows nothing is not asked for a draw list) and waits out the frame. Input
// reaches only what was on the screen when it was made: once the screen catches up after a held
// frame or shows a new scene, what was pressed before is dropped (InputSystem).
#include <optional>

#include "engine/device_api/device.h"
#include "engine/diagnostics/frame_times.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/systems/input_system.h"
#include "engine/tree/world.h"

namespace fc::engine {

class FrameLoop {
public:
    FrameLoop(World& world, InputSystem& input, const SpriteCatalogue& sprites) : world_(world), input_(input), sprites_(sprites) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame of `seconds`; returns the real seconds the device took for it (`seconds`
    // on a device without a clock). Once the device was closed, frames still run but show nothing;
    // while it is hidden, only its events are read.
    float step(float seconds);
    // Frames until the game quits, the device is closed, or `limit` seconds of frame time have
    // been handed to the world (within half a frame). The first frame is `first` seconds long,
    // each later one as long as the device took for the one before, or `first` again on a
    // fixed clock (a recording, which must replay frame for frame).
    void run(float first, std::optional<double> limit, bool fixed_clock = false);
    bool open() const { return open_; }
    void time_frames(FrameTimes* times) { times_ = times; }  // hears the phases of every frame shown

private:
    void show(DeviceServices& device);
    void tell_input(DeviceServices& device);

    World& world_;
    InputSystem& input_;
    const SpriteCatalogue& sprites_;
    bool open_ = true;
    FrameTimes* times_ = nullptr;
    unsigned shown_load_ = 0;  // the scene load the screen shows
};

}  // namespace fc::engine
