/*
 * Runs the game frame by frame: input, update, drawing, then pacing, whose result becomes the next
 * frame's length unless the clock is fixed. run ends on a quit request, at the time limit or once
 * the device has closed.
 */
#include "engine/frame_loop.h"

#include "engine/draw_collector.h"

#include <chrono>
#include <iostream>

namespace fc::engine {

float FrameLoop::step(float seconds) {
    DeviceServices& device = world_.services().device();
    if (times_) times_->begin();
    // Once false it stays false, and pump is not called again.
    open_ = open_ && device.pump(input_);
    world_.frame(seconds);
    // The frame in which the device closes is still updated, but neither shown nor paced.
    if (!open_) return seconds;
    if (device.shows_frames()) show(device);
    return device.pace(seconds);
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
        // The half-frame margin absorbs rounding: with a limit of 1 s and frames of 0.25 s,
        // exactly four run.
        if (limit && handed + seconds / 2 > *limit) break;
        handed += seconds;
        const float took = step(seconds);
        if (!fixed_clock) seconds = took;
    }
}

}  // namespace fc::engine
