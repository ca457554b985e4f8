/*
 * Plays the game to its end on the calling thread.
 */
#include "app/host.h"
#include "device/sdl/raster_workers.h"

namespace fc {

int host_run(std::unique_ptr<WindowRun> run) { return run->game->run(); }

bool host_starts_beside_window() { return device::raster_threads() > 0; }

}  // namespace fc
