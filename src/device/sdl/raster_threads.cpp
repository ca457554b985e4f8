#include <algorithm>
#include <thread>

#include "device/sdl/raster_workers.h"

namespace fc::device {

int raster_threads() {
    // Each thread keeps a heap and a picture in the making of its own: going from two threads to
    // four cost about 3 MB at the peak in the window and won at most a frame at a scene change,
    // where the pictures are made while the old screen stays up.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

}  // namespace fc::device
