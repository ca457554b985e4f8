#include "engine/frame_loop.h"

#include "engine/draw_collector.h"

namespace fc::engine {

float FrameLoop::step(float seconds) {
    DeviceServices& device = world_.services().device();
    open_ = open_ && device.pump(input_);
    world_.frame(seconds);
    if (!open_) return seconds;
    if (device.shows_frames()) device.present(collect_draw_list(world_, sprites_), input_.cursor_visible);
    return device.pace(seconds);
}

void FrameLoop::run(float first, std::optional<double> limit) {
    float seconds = first;
    double handed = 0;
    while (open_ && !world_.services().quit_requested()) {
        if (limit && handed + seconds / 2 > *limit) break;
        handed += seconds;
        seconds = step(seconds);
    }
}

}  // namespace fc::engine
