#include <algorithm>
#include <thread>

#include "device/sdl/raster_workers.h"

namespace fc::device {

int raster_threads() {
    // As the window, a core left to the frame loop; never more than the workers the page starts
    // with (cmake/Web.cmake): one beyond them would start only after the frame that asked, and a
    // first frame waiting for it would wait for ever.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, FROSTCUP_WEB_RASTER_THREADS);
}

void yield_to_the_frame() {}

}  // namespace fc::device
