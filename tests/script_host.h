#pragma once
// A test world driven the way the game is: by script steps, at 60 frames a second.
#include <string>

#include "engine/diagnostics/script_runner.h"
#include "world_fixture.h"

namespace fc::test {

class ScriptedWorld : public engine::ScriptHost {
public:
    engine::World& world() override { return *w.world; }
    engine::InputSystem& input() override { return *w.input; }
    float frame_seconds() const override { return 1.0f / 60; }
    void step_frame() override { w.frames(1); }
    nlohmann::json state() override { return {}; }
    bool screenshot(const std::string&, std::string&) override { return false; }
    // Parses and runs `text`; the exit code, with the message kept in `message`.
    int run(const std::string& text) {
        std::vector<engine::ScriptStep> steps;
        auto r = engine::ScriptRunner::parse("t.script", text, steps);
        if (!r.exit_code) r = engine::ScriptRunner::run("t.script", steps, *this);
        message = r.message;
        return r.exit_code;
    }
    TestWorld w;
    std::string message;
};

}  // namespace fc::test
