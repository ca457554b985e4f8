#pragma once
// Where the SDL device tells of what it cannot use (a picture, the font, a sound, the sound
// device): the game's developer log, so that tests and the monkey see it. Until it is handed
// the log, a line goes to stderr and is kept, and the log gets it when it comes.
#include <string>
#include <vector>

namespace fc::engine {
class LogStore;
}

namespace fc::device {

class DeviceLog {
public:
    void error(std::string text);  // something the player will miss
    void info(std::string text);   // what the device does without: playing silently
    void log_to(engine::LogStore& log);

private:
    void add(bool error, std::string text);
    engine::LogStore* log_ = nullptr;
    struct Early {
        bool error;
        std::string text;
    };
    std::vector<Early> early_;  // told before there was a log: each once, so a few
};

}  // namespace fc::device
