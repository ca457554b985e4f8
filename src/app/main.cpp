// frostcup: the game. See the README for the command line and scripted runs.
#include <iostream>

#include "app/game.h"
#include "device/headless/headless_device.h"

int main(int argc, char** argv) {
    fc::Options options;
    std::string error;
    if (!fc::parse_options(argc, argv, options, error)) {
        std::cerr << "frostcup: " << error << "\n" << fc::usage();
        return 2;
    }
    try {
        fc::device::HeadlessDevice device;
        fc::Game game(options, device);
        return game.run_headless();
    } catch (const fc::engine::SceneError& e) {
        std::cerr << "frostcup: bad game data: " << e.what() << "\n";
        return 2;
    }
}
