#pragma once
// The command line of the game.
#include <optional>
#include <string>

namespace fc {

struct Options {
    bool help = false;  // --help: the usage, and nothing run
    bool headless = false;
    bool fullscreen = false;
    std::string script;
    int fps = 60;
    unsigned seed = 1;
    std::string settings;  // empty: the preferences folder
    std::string scene;     // empty: the splash
    std::string assets;    // empty: the assets folder of the build
    std::string dump_on_exit;
    std::string frame_times;           // CSV of each frame's times in the window; empty: none
    std::optional<double> quit_after;  // seconds of game time
    bool log = false;                  // echo the log to stderr
    std::string filling = "frames";    // "particles": the glass fills by the drops that land in it
    bool parental_gate = true;         // --no-parental-gate: addresses open at once
    std::string photos;                // empty: the user's pictures folder
    long monkey_events = 0;            // --monkey N: N random events instead of a script
    std::string monkey_script;         // where the monkey writes its events (default monkey-SEED.script)
    std::string record;                // --record FILE: the player's input in the window, as a script
};

// Fills `out`; on a bad command line returns false with the message in `error`.
bool parse_options(int argc, char** argv, Options& out, std::string& error);
const char* usage();

// The start of a command line that replays this run's script headless: `frostcup --headless`
// with every option that changes what the replay does (seed, frame rate, first scene, filling,
// the gate, the assets), each value quoted for a shell where it needs to be.
std::string replay_command(const Options& options);
std::string shell_word(const std::string& text);  // as a POSIX shell reads it back

}  // namespace fc
