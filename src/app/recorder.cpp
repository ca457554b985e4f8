/*
 * Writes a replayable script while the game is played: first the stored settings, then a line for
 * each input event, stamped with the current frame number. The events arrive through an observer
 * on the game's input, which holds a pointer to the recorder. The game must therefore outlive the
 * recorder, whose destructor still uses it.
 */
#include "app/recorder.h"

#include <cstdio>

#include "engine/systems/input_system.h"

namespace fc {

namespace {

// Nine significant digits carry every float through the text unchanged.
std::string number(float v) {
    char text[32];
    // 0.1f is written as "0.100000001", which reads back as the same float.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string step_of(const engine::InputSystem::Event& e) {
    using Event = engine::InputSystem::Event;
    switch (e.kind) {
        case Event::Down: return "down " + number(e.at.x) + " " + number(e.at.y);
        case Event::Move: return "move " + number(e.at.x) + " " + number(e.at.y);
        case Event::Up: return "up";
        case Event::BackDown: return "key_down back";
        case Event::BackUp: return "key_up back";
    }
    return {};
}

bool plain_word(const std::string& key) {
    if (key.empty()) return false;
    // Unsigned, so bytes above 127, as in UTF-8 letters, are not taken for negative values and
    // refused as control characters.
    for (unsigned char c : key)
        if (c <= ' ' || c == '#' || c == 127) return false;
    return true;
}

}  // namespace

Recorder::Recorder(Game& game, const std::string& file) : game_(game), out_(file) {
    out_ << "# Recorded by frostcup --record. Replay it headless on a settings file that does not exist yet:\n"
         << "#   " << replay_command(game.options()) << " --settings NEW_FILE --photos NEW_FOLDER --script " << shell_word(file) << "\n";
    for (const auto& [key, value] : game.world().services().settings().values()) {
        if (plain_word(key))
            out_ << "setting " << key << " " << value << "\n";
        else
            out_ << "# a stored setting whose name a script cannot carry was left out\n";
    }
    out_.flush();
    game.input().set_observer([this](const engine::InputSystem::Event& e) {
        // NOTE: flushed as it comes, so a recording survives a crash of the game.
        out_ << "at " << game_.world().frame_count() << " " << step_of(e) << "\n" << std::flush;
    });
}

Recorder::~Recorder() {
    // Removed first, so that no later event reaches a recorder that is gone.
    game_.input().set_observer(nullptr);
    out_ << "at " << game_.world().frame_count() << "\n";
}

}  // namespace fc
