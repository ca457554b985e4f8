/*
 * Turns script text into checked steps and plays them against a running game. The kSteps table
 * ties each verb to its word counts, a reader and a doer: parse looks a line up there and lets the
 * reader turn its words into numbers kept in the ScriptStep, then run looks the verb up again and
 * calls the doer. Parsing never touches the host, so a bad line gives exit code 2 and a step that
 * fails while playing gives 1. Steps marked with a frame number bypass the doer and only feed
 * input. The first failure ends either pass.
 */
#include "engine/diagnostics/script_runner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/diagnostics/state_dump.h"
#include "engine/scene_data/json_text.h"
#include "engine/scene_data/scene_file.h"
#include "engine/scene_data/whole_file.h"
#include "engine/services/settings_store.h"
#include "engine/systems/input_system.h"

namespace fc::engine {

using nlohmann::json;

namespace {

// A finite decimal number, the whole text of it and nothing more ("1e5" and "2.5" are numbers).
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over: "+2.5" reads
    // as 2.5.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), out, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as numbers; isfinite turns those away. Comparing end
    // with the end of the text rejects "2.5x".
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A whole number in decimal digits, within [least, most].
bool whole(const std::string& s, long long least, long long most, long long& out) {
    // Text too large for a long long fails through ec. A number that parses but lies outside the
    // range has already been written to out, so out counts only when this returns true.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 10);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= least && out <= most;
}

// Also bounds frame numbers: at 1/60 s a frame it allows 5,184,000 frames.
constexpr double longest_step_seconds = 24 * 60 * 60;
constexpr double farthest_pixel = 1e6;  // pointer steps stay within this of the screen

// value_at gives null for a path that names nothing, and a failed expect then reads "got nothing".
std::string show(const json& v) { return v.is_null() ? std::string("nothing") : json_text(v); }

// The type of the actual value decides how the expected text is read. Null, arrays and objects
// match no text, so an expect must name a single value.
bool matches(const json& actual, const std::string& expected, double tolerance) {
    double want = 0;
    if (actual.is_boolean()) {
        if (expected == "true" || expected == "1") return actual.get<bool>();
        if (expected == "false" || expected == "0") return !actual.get<bool>();
        return false;
    }
    // With a tolerance of 0.0001, an actual 0.5 matches "0.50005" but not "0.51". Expected text
    // that is no number fails.
    if (actual.is_number()) return number(expected, want) && std::abs(actual.get<double>() - want) <= tolerance;
    if (actual.is_string()) return actual.get<std::string>() == expected;
    return false;
}

// What a step's reader needs: where the line is and how long a day is in frames.
struct Reading {
    // Only a reference: the string must outlive the Reading, as the local in parse does.
    const std::string& where;
    long long most_frames;
    double frame_seconds;
};

// What a step's doing needs: the game and where the line is.
struct Running {
    ScriptHost& host;
    const std::string& where;
    void frames(long long n) const {
        for (long long i = 0; i < n; ++i) host.step_frame();
    }
};

using Read = std::optional<ScriptResult> (*)(ScriptStep&, const Reading&);  // a bad line, or nothing
using Do = ScriptResult (*)(const ScriptStep&, const Running&);             // exit code 0 to go on
using AtFrame = void (*)(const ScriptStep&, InputSystem&);                  // after "at FRAME": no frame of its own

std::optional<ScriptResult> bad(const Reading& r, const std::string& message) { return ScriptResult{2, r.where + message}; }
// Signed, so that it compares directly with the limits of the step table, where -1 means no upper
// limit.
int count(const ScriptStep& s) { return static_cast<int>(s.args.size()); }
Vec2 point(const ScriptStep& s) { return {static_cast<float>(s.x), static_cast<float>(s.y)}; }

// For verbs whose words are used as they stand; parse has already checked how many there are.
std::optional<ScriptResult> read_nothing(ScriptStep&, const Reading&) { return std::nullopt; }

// The small amount taken off before rounding up absorbs division error: at 1/60 s a frame, 0.5 s
// gives 30 frames and not 31, while 0.51 s (30.6) gives 31 and 0 s gives none.
std::optional<ScriptResult> read_wait(ScriptStep& s, const Reading& r) {
    double v = 0;
    if (!number(s.args[0], v) || v < 0 || v > longest_step_seconds)
        return bad(r, "\"wait\" needs seconds from 0 to " + std::to_string(static_cast<int>(longest_step_seconds)));
    // Counted in frames of the fixed clock, so that a paused game (time scale 0) ends too.
    s.frames = std::llround(std::ceil(v / r.frame_seconds - 1e-6));
    return std::nullopt;
}

std::optional<ScriptResult> read_frames(ScriptStep& s, const Reading& r) {
    if (!whole(s.args[0], 0, r.most_frames, s.frames))
        return bad(r, "\"frames\" needs a whole number from 0 to " + std::to_string(r.most_frames) + " (a day)");
    return std::nullopt;
}

std::optional<ScriptResult> read_point(ScriptStep& s, const Reading& r) {
    // Negative and off-screen points pass; the limit only keeps the size within reach of the later
    // conversion to float.
    if (!number(s.args[0], s.x) || !number(s.args[1], s.y) || std::abs(s.x) > farthest_pixel || std::abs(s.y) > farthest_pixel)
        return bad(r, "\"" + s.verb + "\" needs X and Y in screen pixels");
    return std::nullopt;
}

std::optional<ScriptResult> read_down(ScriptStep& s, const Reading& r) {
    // parse sets at_frame before it calls the reader. at_down knows only coordinates, so a name
    // here would press at 0, 0.
    if (s.at_frame >= 0 && count(s) != 2) return bad(r, "\"at\" takes down X Y, not a name");
    return count(s) == 2 ? read_point(s, r) : std::nullopt;
}

std::optional<ScriptResult> read_key(ScriptStep& s, const Reading& r) {
    // The word is checked and then ignored: do_key and at_key act on the verb alone.
    if (s.args[0] != "back") return bad(r, "the only key is \"back\"");
    return std::nullopt;
}

bool whole_int(const std::string& text, int& out) {
    long long n = 0;
    // Read in 64 bits and narrowed only after the range check, so 2147483648 is refused instead of
    // wrapping round. On failure out keeps its old value.
    if (!whole(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n)) return false;
    out = static_cast<int>(n);
    return true;
}

std::optional<ScriptResult> read_send(ScriptStep& s, const Reading& r) {
    // Without a third word argument stays 0, and do_send tells "no argument" from "0" by the word
    // count.
    if (count(s) == 3 && !whole_int(s.args[2], s.argument))
        return bad(r, "the argument of \"send\" must be a whole number that fits 32 bits");
    return std::nullopt;
}

std::optional<ScriptResult> read_setting(ScriptStep& s, const Reading& r) {
    // The key becomes a name in the dump's JSON, and JSON text is UTF-8.
    if (!is_utf8(s.args[0])) return bad(r, "the key of \"setting\" must be UTF-8 text");
    if (!whole_int(s.args[1], s.argument)) return bad(r, "the value of \"setting\" must be a whole number that fits 32 bits");
    return std::nullopt;
}

std::optional<ScriptResult> read_expect(ScriptStep& s, const Reading& r) {
    // After log.has a third word belongs to the log text and is not a tolerance.
    if (s.args[0] != "log.has" && count(s) == 3 && (!number(s.args[2], s.tolerance) || s.tolerance < 0))
        return bad(r, "the tolerance of \"expect\" must be a number that is not negative");
    return std::nullopt;
}

// Fills the doer's place in the "at" row; run handles a step with a frame number before it would
// call a doer.
ScriptResult do_nothing(const ScriptStep&, const Running&) { return {}; }

ScriptResult do_frames(const ScriptStep& s, const Running& r) {
    r.frames(s.frames);
    return {};
}

// tap NAME, and down NAME: the pointer on the named object.
ScriptResult do_on_object(const ScriptStep& s, const Running& r) {
    ObjectRef o = r.host.world().find(s.args[0]);
    if (!o) return {1, r.where + s.verb + ": no active object named \"" + s.args[0] + "\""};
    // The point is worked out once, before the press; the pointer does not follow the object if it
    // moves in the frame after.
    r.host.input().pointer_down(r.host.input().object_screen_point(*o));
    r.frames(1);
    // A tap takes two frames, so the game sees the press and the release in different ones. After
    // "down NAME" the pointer stays down until a later step lifts it.
    if (s.verb == "tap") {
        r.host.input().pointer_up();
        r.frames(1);
    }
    return {};
}

ScriptResult do_down(const ScriptStep& s, const Running& r) {
    if (count(s) == 1) return do_on_object(s, r);
    r.host.input().pointer_down(point(s));
    r.frames(1);
    return {};
}

ScriptResult do_move(const ScriptStep& s, const Running& r) {
    r.host.input().pointer_move(point(s));
    r.frames(1);
    return {};
}

ScriptResult do_up(const ScriptStep&, const Running& r) {
    r.host.input().pointer_up();
    r.frames(1);
    return {};
}

ScriptResult do_key(const ScriptStep& s, const Running& r) {
    // "key" presses, runs a frame, releases and runs another; key_down only presses and key_up
    // only releases, with one frame each.
    if (s.verb != "key_up") r.host.input().back_key(true);
    if (s.verb == "key") r.frames(1);
    if (s.verb != "key_down") r.host.input().back_key(false);
    r.frames(1);
    return {};
}

// Runs no frame, so an expect on the next line sees the state the message left behind.
ScriptResult do_send(const ScriptStep& s, const Running& r) {
    ObjectRef o = r.host.world().find(s.args[0]);
    if (!o) return {1, r.where + "send: no active object named \"" + s.args[0] + "\""};
    if (count(s) == 3)
        r.host.world().send(*o, s.args[1], s.argument);
    else
        r.host.world().send(*o, s.args[1], std::nullopt);
    return {};
}

ScriptResult do_load(const ScriptStep& s, const Running& r) {
    // As the game asks for a load: it happens at the end of the next frame.
    const int index = r.host.world().scenes().index_of(s.args[0]);
    if (index < 0) return {1, r.where + "load: no scene named \"" + s.args[0] + "\""};
    r.host.world().request_load(index);
    r.frames(1);
    return {};
}

// Reached by the settings that take_leading_settings did not remove. No frame runs.
ScriptResult do_setting(const ScriptStep& s, const Running& r) {
    r.host.world().services().settings().write_int(s.args[0], s.argument);
    return {};
}

ScriptResult do_relaunch(const ScriptStep&, const Running& r) {
    // Doers ask the host for its world each time and keep no reference, so the steps after this
    // one reach the new run.
    if (!r.host.relaunch()) return {1, r.where + "relaunch: this run cannot start the game again"};
    return {};
}

ScriptResult do_dump(const ScriptStep& s, const Running& r) {
    std::string error;
    if (!write_file(s.args[0], json_text(r.host.state(), 2) + "\n", error)) return {1, r.where + "dump: " + error};
    return {};
}

ScriptResult do_screenshot(const ScriptStep& s, const Running& r) {
    std::string error;
    if (!r.host.screenshot(s.args[0], error)) return {1, r.where + "screenshot: " + error};
    return {};
}

ScriptResult do_expect(const ScriptStep& s, const Running& r) {
    const std::string& path = s.args[0];
    const json actual = value_at(r.host.state(), path, s.rest);
    bool ok;
    std::string expected = s.args[1];
    if (path == "log.has") {
        // args[1] holds only the first word of the log text, so the failure message takes the
        // whole rest.
        expected = s.rest;
        // value_at answers log.has with true or false, never null, so get cannot throw here.
        ok = actual.get<bool>();
    } else {
        ok = matches(actual, expected, s.tolerance);
    }
    if (!ok)
        return {1, r.where + "expect " + path + ": expected " + expected + ", got " +
                       (path == "log.has" ? std::string("no such log line") : show(actual))};
    return {};
}

void at_down(const ScriptStep& s, InputSystem& input) { input.pointer_down(point(s)); }
void at_move(const ScriptStep& s, InputSystem& input) { input.pointer_move(point(s)); }
void at_up(const ScriptStep&, InputSystem& input) { input.pointer_up(); }
// Only key_down and key_up have this entry in the table, so any verb but key_down is a release.
void at_key(const ScriptStep& s, InputSystem& input) { input.back_key(s.verb == "key_down"); }

// Every step of a script: its name, how many words follow it ({least, most}; -1: the rest of
// the line), how the line is read and checked, what it does, and what it does after "at FRAME"
// (nullptr: it cannot follow "at").
struct StepKind {
    const char* name;
    int least, most;
    Read read;
    Do run;
    AtFrame at = nullptr;
};

// A row without a last entry is refused after "at FRAME". "key" has none because it needs a frame
// between its press and its release.
constexpr StepKind kSteps[] = {
    {"wait", 1, 1, read_wait, do_frames},
    {"frames", 1, 1, read_frames, do_frames},
    {"tap", 1, 1, read_nothing, do_on_object},
    {"down", 1, 2, read_down, do_down, at_down},
    {"move", 2, 2, read_point, do_move, at_move},
    {"up", 0, 0, read_nothing, do_up, at_up},
    {"key", 1, 1, read_key, do_key},
    {"key_down", 1, 1, read_key, do_key, at_key},
    {"key_up", 1, 1, read_key, do_key, at_key},
    {"send", 2, 3, read_send, do_send},
    {"dump", 1, 1, read_nothing, do_dump},
    {"screenshot", 1, 1, read_nothing, do_screenshot},
    {"expect", 2, -1, read_expect, do_expect},
    {"load", 1, 1, read_nothing, do_load},
    {"setting", 2, 2, read_setting, do_setting},
    {"at", 0, 0, read_nothing, do_nothing},
    {"relaunch", 0, 0, read_nothing, do_relaunch},
};

// The result points into the constant table and stays valid; null means an unknown verb.
const StepKind* step_kind(std::string_view name) {
    for (const StepKind& k : kSteps)
        if (name == k.name) return &k;
    return nullptr;
}

}  // namespace

// Steps are appended to out as lines pass, so after a failure it still holds those before the bad
// line. frame_seconds must be above zero, since it divides.
ScriptResult ScriptRunner::parse(const std::string& file, const std::string& text, std::vector<ScriptStep>& out, double frame_seconds) {
    std::istringstream in(text);
    std::string line;
    int number_of_line = 0;
    while (std::getline(in, line)) {
        ++number_of_line;
        // getline leaves the carriage return of a CRLF line ending in place; it would otherwise
        // end up in the log.has text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        ScriptStep step;
        step.line = number_of_line;
        auto where = file + ":" + std::to_string(number_of_line) + ": ";
        // Checked before comments are skipped, so a NUL fails even in a comment line.
        if (line.find('\0') != std::string::npos) return {2, where + "the line holds a NUL character"};
        // Blank lines and comments give no step but are counted, which keeps line numbers in
        // messages right.
        if (!(words >> step.verb) || step.verb.starts_with("#")) continue;
        const long long most_frames = static_cast<long long>(longest_step_seconds / frame_seconds);
        // "at 120 move 10 20" becomes a step with verb "move", at_frame 120 and args "10" and
        // "20"; a bare "at 120" keeps the verb "at" and only waits.
        if (step.verb == "at") {
            std::string frame;
            if (!(words >> frame) || !whole(frame, 0, most_frames, step.at_frame))
                return {2, where + "\"at\" needs a frame number from 0 to " + std::to_string(most_frames) + " (a day)"};
            if (!(words >> step.verb)) {
                step.verb = "at";
            } else if (const StepKind* after = step_kind(step.verb); !after || !after->at) {
                return {2, where + "\"at\" takes down X Y, move X Y, up, key_down back or key_up back"};
            }
        }
        const StepKind* kind = step_kind(step.verb);
        if (!kind) return {2, where + "unknown step \"" + step.verb + "\""};
        std::string w;
        while (words >> w) step.args.push_back(w);
        // Two words are certain here, so find_first_not_of finds something; otherwise substr would
        // throw. "expect log.has two  words" gives the rest "two  words", inner spaces kept.
        if (step.verb == "expect" && step.args.size() >= 2) {
            // The value of log.has is the rest of the line, spaces and all.
            auto at = line.find(step.args[0]) + step.args[0].size();
            step.rest = line.substr(line.find_first_not_of(" \t", at));
        }
        const int n = count(step);
        // Must come before the reader, because readers index args without checking its size.
        if (n < kind->least || (kind->most >= 0 && n > kind->most))
            return {2, where + "wrong number of arguments for \"" + step.verb + "\""};
        if (auto failed = kind->read(step, Reading{where, most_frames, frame_seconds})) return *failed;
        out.push_back(std::move(step));
    }
    return {};
}

ScriptResult ScriptRunner::run(const std::string& file, const std::vector<ScriptStep>& steps, ScriptHost& host) {
    for (const ScriptStep& s : steps) {
        const std::string where = file + ":" + std::to_string(s.line) + ": ";
        const StepKind* kind = step_kind(s.verb);  // never unknown in a parsed script
        if (s.at_frame >= 0) {
            // A count equal to at_frame is still in time: the input goes in before the next frame
            // runs. at_frame is not negative here, so the cast keeps its value.
            if (host.world().frame_count() > static_cast<std::uint64_t>(s.at_frame))
                return {1, where + "at: frame " + std::to_string(s.at_frame) + " has already run"};
            while (host.world().frame_count() < static_cast<std::uint64_t>(s.at_frame)) host.step_frame();
            // No frame follows, so "at 120 move 10 20" and "at 120 up" both act before the same
            // next frame.
            if (kind && kind->at) kind->at(s, host.input());
            continue;
        }
        if (!kind) continue;
        if (ScriptResult result = kind->run(s, Running{host, where}); result.exit_code) return result;
    }
    return {};
}

// Stops at the first step of another kind. From setting a, setting b, wait, setting c it returns a
// and b and leaves two steps, so c is written in its place during the run. A repeated key is
// returned twice, in script order.
std::vector<std::pair<std::string, int>> ScriptRunner::take_leading_settings(std::vector<ScriptStep>& steps) {
    std::vector<std::pair<std::string, int>> out;
    std::size_t n = 0;
    while (n < steps.size() && steps[n].verb == "setting") {
        out.emplace_back(steps[n].args[0], steps[n].argument);
        ++n;
    }
    steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(n));
    return out;
}

}  // namespace fc::engine
