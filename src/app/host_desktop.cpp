#include <string>
#include <vector>

#include "app/host.h"
#include "device/sdl/raster_workers.h"

namespace fc {

int host_run(std::unique_ptr<WindowRun> run) {
    // The menu's music, decoded on the frame that first played it, held up the menu's first
    // frame: every clip is decoded beside from the start, long before it is played.
    std::vector<std::string> clips;
    for (const std::string& name : run->assets->list("sound"))
        if (name.ends_with(".wav")) clips.push_back("sound/" + name);
    run->sound->decode_ahead(std::move(clips));
    return run->game->run();
}

bool host_starts_beside_window() { return device::raster_threads() > 0; }

}  // namespace fc
