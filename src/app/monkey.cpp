/*
 * Plays the game with random touches, key presses and pauses, and gathers what goes wrong. For
 * each event play() has choose() turn random numbers and the last list of pressable points into
 * script lines, which play_lines() writes out and runs on the host; then the points are looked up
 * afresh and watch() checks its clocks. Findings from these steps and from the log's listener meet
 * in add(), which merges equal ones.
 */
#include "app/monkey.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/grown_ups_gate/parental_gate.h"
#include "engine/scene_data/scene_file.h"
#include "engine/systems/input_system.h"
#include "engine/tree/world.h"
#include "platform/physics.h"

namespace fc {

namespace {

constexpr int kWidth = 1920, kHeight = 1080;  // the reference screen of scripts
// Error and script findings of different texts kept; the rest are counted under one more, so
// that a line that names something new each time cannot grow the report without end.
constexpr std::size_t kMostFindings = 100;

}  // namespace

// The second number of statm is the resident set in pages: 250 pages come out as 1000 KiB. An
// unreadable file gives 0.
long resident_memory_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * 4;  // NOTE: 4 KiB pages, as on every machine we build for
}

Monkey::Monkey(engine::ScriptHost& host, std::uint64_t seed, std::ostream& script, MonkeyLimits limits)
    : host_(host), state_(seed ^ 0x6d6f6e6b6579ULL), script_(script), limits_(limits) {}

// Adds the counts of the worlds before a relaunch, since the clocks in watch() need a number that
// does not fall back.
std::uint64_t Monkey::frames() const { return frames_before_ + host_.world().frame_count(); }

// SplitMix64: the state moves on by a fixed odd step, and shifts and multiplications scatter its
// bits. Unsigned overflow wraps by rule, so equal seeds give equal rows of numbers.
std::uint64_t Monkey::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Controls a finger could press now: enabled colliders whose centre shows on the picture and
// is not covered by another collider.
std::vector<Monkey::Control> Monkey::reachable_controls() const {
    std::vector<Control> out;
    const engine::InputSystem& input = host_.input();
    host_.world().for_each_active_in_tree_order([&](Object& o) {
        auto* c2 = o.get<Collider2D>();
        auto* c3 = o.get<BoxCollider>();
        if (!(c2 && c2->enabled) && !(c3 && c3->enabled)) return;
        const Vec2 at = input.object_screen_point(o);
        // The finite test must stay: comparisons with a NaN are false, so such a point would pass
        // the four range tests and reach lround.
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || at.x < 0 || at.y < 0 || at.x > kWidth || at.y > kHeight) return;
        // Script lines carry whole pixels, so the hit is tested at the rounded point that would
        // really be pressed.
        const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
        if (input.hit({static_cast<float>(x), static_cast<float>(y)}) == &o) out.push_back({x, y});
    });
    return out;
}

// One event as script lines. Weights: about half the presses go to controls, since a child
// aims; the rest lands anywhere, the letterbox bars included.
std::vector<std::string> Monkey::choose(const std::vector<Control>& controls) {
    // With below(n) giving 0 to n - 1, x runs from -100 to 2019 and y from -100 to 1179. The
    // braces fix the order of the two draws, x first; as plain function arguments their order
    // could differ between compilers, and a seed would not repeat.
    auto anywhere = [&] { return Control{static_cast<int>(below(kWidth + 200)) - 100, static_cast<int>(below(kHeight + 200)) - 100}; };
    auto target = [&] {
        if (controls.empty() || below(10) < 3) return anywhere();
        const Control& c = controls[static_cast<std::size_t>(below(static_cast<long>(controls.size())))];
        return Control{c.x + static_cast<int>(below(21)) - 10, c.y + static_cast<int>(below(21)) - 10};
    };
    auto at = [](Control c) { return std::to_string(c.x) + " " + std::to_string(c.y); };
    // The bounds are running totals: 45 fails the first test and meets the second, so holds get 52
    // - 40 = 12 rolls in a hundred. Moving one bound also changes the share of the branch after
    // it.
    const long roll = below(100);
    if (roll < 40) return {"down " + at(target()), "up"};
    if (roll < 52) {
        // Mostly short holds; one in four long enough to pour a whole glass (about 8 s).
        const long frames = below(4) == 0 ? 120 + below(420) : 5 + below(115);
        return {"down " + at(target()), "frames " + std::to_string(frames), "up"};
    }
    if (roll < 62) {
        const Control from = target(), to{static_cast<int>(below(kWidth)), static_cast<int>(below(kHeight))};
        std::vector<std::string> lines{"down " + at(from)};
        const int steps = 2 + static_cast<int>(below(20));
        // Multiplying before dividing keeps the steps even, and the last lands exactly on the
        // goal: from 100 to 200 in 4 steps gives 125, 150, 175, 200.
        for (int i = 1; i <= steps; ++i)
            lines.push_back("move " + at({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}));
        lines.push_back("up");
        return lines;
    }
    if (roll < 70) return {"key back"};
    if (roll < 73) return {"key_down back", "frames " + std::to_string(2 + below(240)), "key_up back"};
    if (roll < 95) return {"frames " + std::to_string(1 + below(30))};
    return {"wait " + std::to_string(1 + below(4))};
}

// At the limit a new error or script text turns into the shared "more" entry: with 100 kept, the
// next new text adds that entry and the one after raises its count to 2. Other kinds still get in.
void Monkey::add(MonkeyResult& result, std::string kind, std::string text) {
    result.last_finding_event = event_;
    if (result.findings.size() >= kMostFindings && (kind == "error" || kind == "script")) {
        auto same = [&](const MonkeyFinding& f) { return f.kind == kind && f.text == text; };
        if (std::none_of(result.findings.begin(), result.findings.end(), same)) {
            kind = "more";
            text = "findings of other texts than the " + std::to_string(kMostFindings) + " above";
        }
    }
    for (auto& f : result.findings)
        if (f.kind == kind && f.text == text) {
            ++f.times;
            return;
        }
    result.findings.push_back({event_, scene_, std::move(kind), std::move(text), 1});
}

// The lines are written and flushed before they run, so that a crash leaves a script holding the
// lines that led to it.
void Monkey::play_lines(const std::vector<std::string>& lines, MonkeyResult& result) {
    script_ << "# event " << event_ << " (" << host_.world().current_name() << ")\n";
    for (auto& line : lines) script_ << line << "\n";
    script_.flush();
    for (auto& line : lines) {
        std::vector<engine::ScriptStep> steps;
        auto outcome = engine::ScriptRunner::parse("monkey", line, steps, host_.frame_seconds());
        if (!outcome.exit_code) outcome = engine::ScriptRunner::run("monkey", steps, host_);
        if (outcome.exit_code) add(result, "script", outcome.message);
    }
}

void Monkey::watch(bool way_on, MonkeyResult& result) {
    engine::World& world = host_.world();
    const std::uint64_t now = frames();

    if (const auto* gate = world.system<engine::ParentalGate>()) {
        if (gate->openings() < gate_opened_) gate_opened_ = gate_passed_ = 0;  // a fresh world counts anew
        result.gate_openings += gate->openings() - std::exchange(gate_opened_, gate->openings());
        result.gate_passes += gate->passes() - std::exchange(gate_passed_, gate->passes());
    }
    const double fps = 1.0 / host_.frame_seconds();
    // Scenes are told apart by name: one loaded again under the same name keeps its clock and
    // counts as no change.
    if (world.current_name() != scene_) {
        scene_ = world.current_name();
        scene_since_ = now;
        reported_one_scene_ = false;
        ++result.scene_changes;
        ++result.visits[scene_];
    }
    if (way_on) {
        way_on_since_ = now;
        reported_no_way_ = false;
    }
    // The flag keeps one dead stretch to one finding until a control shows again. At 60 frames a
    // second, a limit of 10 s is passed at 601 frames.
    if (!reported_no_way_ && static_cast<double>(now - way_on_since_) > limits_.no_control_seconds * fps) {
        reported_no_way_ = true;
        add(result, "stuck",
            "nothing on the screen could be pressed for " + std::to_string(static_cast<long>(limits_.no_control_seconds)) + " s");
    }
    if (!reported_one_scene_ && static_cast<double>(now - scene_since_) > limits_.one_scene_seconds * fps) {
        reported_one_scene_ = true;
        add(result, "stuck", "no way out of the scene in " + std::to_string(static_cast<long>(limits_.one_scene_seconds)) + " s of play");
    }
}

MonkeyResult Monkey::play(long events) {
    MonkeyResult result;
    scene_ = host_.world().current_name();
    // The lines of the start, then every line as it comes: the log itself keeps only so many.
    engine::LogStore& log = host_.world().services().log();
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::error) add(result, "error", line.text);
    log.set_listener([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::error) add(result, "error", line.text);
    });
    // The listener refers to locals of this call, so it must come off on the way out, exceptions
    // included.
    struct Unlisten {
        engine::LogStore& log;
        ~Unlisten() { log.set_listener(nullptr); }
    } unlisten{log};
    watch(true, result);
    result.scene_changes = 0;
    ++result.visits[scene_];
    // Memory is compared between the first and the last quarter of the run: the highest at
    // the start against the lowest at the end, so that a busy moment is not taken for growth.
    const long sample_every = std::max(1L, events / 100);
    long objects_start = 0, objects_end = -1, memory_start = 0, memory_end = -1;
    std::vector<Control> controls = reachable_controls();
    for (event_ = 1; event_ <= events; ++event_) {
        play_lines(choose(controls), result);
        if (host_.world().services().quit_requested()) {
            // The child starts the game again.
            ++result.quits;
            // Must come before the relaunch, which replaces the world and its count.
            frames_before_ += host_.world().frame_count();
            play_lines({"relaunch"}, result);
        }
        controls = reachable_controls();
        watch(!controls.empty(), result);
        if (event_ % sample_every == 0) {
            long objects = 0;
            host_.world().for_each_in_tree_order([&](Object&) { ++objects; });
            const long memory = resident_memory_kib();
            result.objects_low = result.objects_low ? std::min(result.objects_low, objects) : objects;
            result.objects_high = std::max(result.objects_high, objects);
            result.memory_low_kib = result.memory_low_kib ? std::min(result.memory_low_kib, memory) : memory;
            result.memory_high_kib = std::max(result.memory_high_kib, memory);
            // With 1000 events a sample comes at each tenth one: 10 to 250 make the start, 760 to
            // 1000 the end.
            if (event_ <= events / 4) {
                objects_start = std::max(objects_start, objects);
                memory_start = std::max(memory_start, memory);
            } else if (event_ > events - events / 4) {
                objects_end = objects_end < 0 ? objects : std::min(objects_end, objects);
                memory_end = memory_end < 0 ? memory : std::min(memory_end, memory);
            }
        }
        // Under 10 events, events / 10 would be zero and the remainder undefined, hence the test
        // before it.
        if (progress_ && events >= 10 && event_ % (events / 10) == 0) progress_(event_, frames());
    }
    // The loop leaves event_ one too high; set back, it dates the memory findings below to the
    // last event.
    event_ = events;
    result.events = events;
    result.frames = frames();
    if (objects_end - objects_start > limits_.object_growth)
        add(result, "memory", "live objects grew from " + std::to_string(objects_start) + " to " + std::to_string(objects_end));
    // A start of 0 means no memory figure was read, and the comparison is left out.
    if (memory_start > 0 && memory_end - memory_start > limits_.memory_growth_kib)
        add(result, "memory",
            "resident memory grew from " + std::to_string(memory_start / 1024) + " MiB to " + std::to_string(memory_end / 1024) + " MiB");
    return result;
}

}  // namespace fc
