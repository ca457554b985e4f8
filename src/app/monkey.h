#pragma once
// The monkey: pseudo-random play over the whole game, the way a small child plays. Each event
// is written as script lines (taps on controls and anywhere, holds, drags, the back key
// pressed and held, short and long waits) and then played through the script runner, so the
// lines replay exactly what the monkey did; after a quit the game is launched again as a new
// run. It watches for error-level log lines, a stuck scene and memory growth; a crash is
// reported by monkey_run.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/diagnostics/script_runner.h"

namespace fc {

struct MonkeyFinding {
    long event = 0;  // counted from 1
    std::string scene;
    std::string kind;  // "error", "stuck", "memory" or "script"
    std::string text;
    long times = 1;  // for error lines: how often the same line came
};

struct MonkeyResult {
    long events = 0;
    std::uint64_t frames = 0;
    long scene_changes = 0;
    std::map<std::string, long> visits;  // how often each scene was entered
    long quits = 0;
    long objects_low = 0, objects_high = 0;  // live objects seen, after the first scene
    long memory_low_kib = 0, memory_high_kib = 0;
    long gate_openings = 0, gate_passes = 0;  // grown-ups' gates raised, and answered right by random play
    long last_finding_event = 0;              // the events up to here replay every finding
    std::vector<MonkeyFinding> findings;
};

// What the monkey counts as stuck or grown; tests shorten the stretches.
struct MonkeyLimits {
    double no_control_seconds = 60;      // nothing on the screen could be pressed
    double one_scene_seconds = 30 * 60;  // the scene never changed although the monkey played on
    long object_growth = 400;            // more live objects at the end than at the start
    long memory_growth_kib = 96 * 1024;  // resident memory, end against start
};

class Monkey {
public:
    // `script` receives every event's lines, flushed before the event is played.
    Monkey(engine::ScriptHost& host, std::uint64_t seed, std::ostream& script, MonkeyLimits limits = {});
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyResult play(long events);
    long current_event() const { return event_; }
    // Called after each tenth of the events with the event and the frames played so far.
    void on_tenth(std::function<void(long event, std::uint64_t frames)> progress) { progress_ = std::move(progress); }

private:
    struct Control {
        int x, y;
    };
    std::uint64_t next();  // splitmix64: the same events for a seed on every compiler
    long below(long n) { return static_cast<long>(next() % static_cast<std::uint64_t>(n)); }
    std::vector<Control> reachable_controls() const;
    std::vector<std::string> choose(const std::vector<Control>& controls);
    void play_lines(const std::vector<std::string>& lines, MonkeyResult& result);
    void watch(bool way_on, MonkeyResult& result);
    void add(MonkeyResult& result, std::string kind, std::string text);
    std::uint64_t frames() const;  // over every run

    engine::ScriptHost& host_;
    std::uint64_t state_;
    std::ostream& script_;
    MonkeyLimits limits_;
    long event_ = 0;
    std::uint64_t frames_before_ = 0;  // of the runs before the game was last launched again
    std::function<void(long, std::uint64_t)> progress_;
    std::string scene_;
    std::uint64_t scene_since_ = 0, way_on_since_ = 0;
    bool reported_no_way_ = false, reported_one_scene_ = false;
    long gate_opened_ = 0, gate_passed_ = 0;  // the gate's own counts when last looked at
};

long resident_memory_kib();  // of this process; 0 where it cannot be read

}  // namespace fc
