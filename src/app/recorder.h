#pragma once
// --record FILE: what the player does in the window, written as a script with frame numbers
// ("at FRAME STEP") that replays headless to the same state. The run goes on the fixed clock
// of scripts while it records, and the script starts with the stored settings as they were.
#include <fstream>
#include <string>

#include "app/game.h"

namespace fc {

class Recorder {
public:
    // Call before the game starts, so the settings written are those the first scene sees.
    Recorder(Game& game, const std::string& file);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();  // the last line runs the replay to the frame the recording ended on

    bool ok() const { return static_cast<bool>(out_); }

private:
    Game& game_;
    std::ofstream out_;
};

}  // namespace fc
