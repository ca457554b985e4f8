#include "engine/tree/frame_loop.h"

#include "engine/device_api/draw_collector.h"

#include <chrono>
#include <iostream>

namespace fc::engine {

float FrameLoop::step(float seconds) {
    DeviceServices& device = world_.services().device();
    if (times_) times_->begin();
    open_ = open_ && device.pump(input_);
    if (open_ && !device.showing()) return device.pace(seconds);
    world_.frame(seconds);
    if (!open_) return seconds;
    if (device.shows_frames()) show(device);
    tell_input(device);
    return device.pace(seconds);
}

void FrameLoop::tell_input(DeviceServices& device) {
    // A device that shows nothing shows a new scene at the end of the frame that built it.
    const bool new_scene = world_.load_generation() != shown_load_;
    shown_load_ = world_.load_generation();
    if (new_scene) input_.scene_shown();
    if (!device.shows_frames()) return;
    const DeviceServices::Shown shown = device.last_shown();
    // A child takes in a new scene before touching it: a press within this time of its first
    // frame was meant for the scene before (a quick run of taps on Next, say).
    constexpr std::uint32_t kTakingInMs = 400;
    if (new_scene && shown.at)
        input_.screen_caught_up(shown.at + kTakingInMs);
    else if (shown.held)
        input_.screen_caught_up(shown.at);
}

void FrameLoop::show(DeviceServices& device) {
    if (times_) times_->lap(FrameTimes::update);
    const DrawList list = collect_draw_list(world_, sprites_);
    if (times_) {
        times_->lap(FrameTimes::draw_list);
        times_->showing(world_.current_name());
    }
    device.present(list, input_.cursor_visible);  // laps paint and present itself
    if (!times_) return;
    const bool first = times_->frames() == 0;
    times_->end(world_.current_name());
    // A benchmark driver sets this against the moment it started the process.
    if (first && times_->recording())
        std::cerr << "frostcup: first frame shown at " << std::fixed
                  << std::chrono::duration<double>(times_->first_shown().time_since_epoch()).count() << " s of the monotonic clock\n";
}

void FrameLoop::run(float first, std::optional<double> limit, bool fixed_clock) {
    float seconds = first;
    double handed = 0;
    while (open_ && !world_.services().quit_requested()) {
        if (limit && handed + seconds / 2 > *limit) break;
        handed += seconds;
        const float took = step(seconds);
        if (!fixed_clock) seconds = took;
    }
}

}  // namespace fc::engine
