#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "device/sdl/raster_workers.h"

namespace fc::device {

int raster_threads() {
    // Each thread keeps a heap and a picture in the making of its own: going from two threads to
    // four cost about 3 MB at the peak in the window and won at most a frame at a scene change,
    // where the pictures are made while the old screen stays up.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

void yield_to_the_frame() {
#if defined(__linux__)
    // A renderer that draws in software splits each frame among threads, one a core, and the
    // frame is on the screen only when the last of them is through: a worker rasterising on
    // the core of one of them held a frame back by a time slice, 20 ms and more, whenever a tap
    // or a scene brought pictures to make. At the lowest priority it gives way at once; it
    // still has the cores the frame leaves idle, which is nearly all of the time.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace fc::device
