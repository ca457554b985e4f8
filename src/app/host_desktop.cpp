#include "app/host.h"

namespace fc {

int host_run(std::unique_ptr<WindowRun> run) { return run->game->run(); }

}  // namespace fc
