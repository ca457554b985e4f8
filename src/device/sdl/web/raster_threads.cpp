#include "device/sdl/raster_workers.h"

namespace fc::device {

// The page's build has no threads: pictures are made in the frames that wait for them.
int raster_threads() { return 0; }

void yield_to_the_frame() {}

}  // namespace fc::device
