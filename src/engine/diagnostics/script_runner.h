#pragma once
// Scripted runs: input steps, waits, dumps, screenshots and expectations, one per line.
//
//   wait SECONDS        frames for that many seconds at the fixed frame rate
//   frames N            N frames
//   tap NAME            pointer down on the named object's collider, up one frame later
//   down NAME | down X Y | move X Y | up     each followed by one frame
//   key back | key_down back | key_up back    the back key
//   send OBJECT OPERATION [INT]               a message, between frames
//   load SCENE                                a scene load, done at the end of one frame
//   dump FILE | screenshot FILE
//   expect PATH VALUE [TOLERANCE]
//   setting KEY VALUE   writes a stored setting; those at the top come before the first scene
//   relaunch            the game starts again in this process as a new run (after a quit)
//   at FRAME [STEP]     runs frames until FRAME frames have run; then a pointer or key STEP
//                       (down X Y, move X Y, up, key_down back, key_up back) without a frame
//                       of its own, so that several can share a frame (recordings)
// A new step is one row of the step table in script_runner.cpp: its name, the words it takes,
// how its line is read and checked, and what it does.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fc::engine {

class World;
class InputSystem;

// What a script drives: the running game.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual World& world() = 0;
    virtual InputSystem& input() = 0;
    virtual float frame_seconds() const = 0;
    virtual void step_frame() = 0;
    virtual nlohmann::json state() = 0;
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    // A new run: a fresh world from the first scene, as a launch makes it; false where the
    // host cannot make one.
    virtual bool relaunch() { return false; }
};

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string rest;  // everything after the verb's first argument (for log.has)
    // Read and range-checked when the script is parsed:
    long long frames = 0;     // of wait and frames
    double x = 0, y = 0;      // of down X Y and move X Y
    int argument = 0;         // of send with an argument and of setting
    long long at_frame = -1;  // of at
    double tolerance = 1e-4;  // of expect
};

struct ScriptResult {
    int exit_code = 0;    // 0 passed, 1 an expectation or step failed, 2 a bad script
    std::string message;  // names the file and line
};

class ScriptRunner {
public:
    // Parses the whole script first; a bad line fails before anything runs (exit code 2). Every
    // number is read whole and checked; no step may run for more than a day of game time at
    // `frame_seconds` a frame.
    static ScriptResult parse(const std::string& file, const std::string& text, std::vector<ScriptStep>& out,
                              double frame_seconds = 1.0 / 60);
    static ScriptResult run(const std::string& file, const std::vector<ScriptStep>& steps, ScriptHost& host);
    // Removes the `setting` steps at the top of the script and returns them, for the caller to
    // write before the first scene is built.
    static std::vector<std::pair<std::string, int>> take_leading_settings(std::vector<ScriptStep>& steps);
};

}  // namespace fc::engine
