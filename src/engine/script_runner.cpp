#include "engine/script_runner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "engine/input_system.h"
#include "engine/json_text.h"
#include "engine/scene_file.h"
#include "engine/settings_store.h"
#include "engine/state_dump.h"
#include "engine/whole_file.h"

namespace fc::engine {

using nlohmann::json;

namespace {

// A finite decimal number, the whole text of it and nothing more ("1e5" and "2.5" are numbers).
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    // from_chars does not take a leading plus, so it is skipped here.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), out, std::chars_format::general);
    // The end must be reached, so "3s" fails; the last test turns away "inf" and "nan", which
    // from_chars reads.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A whole number in decimal digits, within [least, most].
bool whole(const std::string& s, long long least, long long most, long long& out) {
    // Unlike number, this takes no leading plus and no fraction: "+5" and "5.0" both fail. An
    // out-of-range value is still left in out, so callers must look at the result first.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 10);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && out >= least && out <= most;
}

constexpr double longest_step_seconds = 24 * 60 * 60;
constexpr double farthest_pixel = 1e6;  // pointer steps stay within this of the screen

// How many arguments each verb takes: {least, most}; -1 means the rest of the line.
const std::map<std::string, std::pair<int, int>>& verbs() {
    static const std::map<std::string, std::pair<int, int>> v{
        {"wait", {1, 1}},    {"frames", {1, 1}},   {"tap", {1, 1}},     {"down", {1, 2}}, {"move", {2, 2}},    {"up", {0, 0}},
        {"key", {1, 1}},     {"key_down", {1, 1}}, {"key_up", {1, 1}},  {"send", {2, 3}}, {"dump", {1, 1}},    {"screenshot", {1, 1}},
        {"expect", {2, -1}}, {"load", {1, 1}},     {"setting", {2, 2}}, {"at", {0, 0}},   {"relaunch", {0, 0}}};
    return v;
}

std::string show(const json& v) { return v.is_null() ? std::string("nothing") : json_text(v); }

// The type of the actual value decides how the expected text is read. A number passes within the
// tolerance: 3 against "3.00005" differs by 0.00005 and passes at the default 0.0001. Null, arrays
// and objects match nothing, so a value shown as "nothing" fails whatever was expected.
bool matches(const json& actual, const std::string& expected, double tolerance) {
    double want = 0;
    if (actual.is_boolean()) {
        if (expected == "true" || expected == "1") return actual.get<bool>();
        if (expected == "false" || expected == "0") return !actual.get<bool>();
        return false;
    }
    if (actual.is_number()) return number(expected, want) && std::abs(actual.get<double>() - want) <= tolerance;
    if (actual.is_string()) return actual.get<std::string>() == expected;
    return false;
}

}  // namespace

ScriptResult ScriptRunner::parse(const std::string& file, const std::string& text, std::vector<ScriptStep>& out, double frame_seconds) {
    std::istringstream in(text);
    std::string line;
    int number_of_line = 0;
    while (std::getline(in, line)) {
        ++number_of_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        ScriptStep step;
        step.line = number_of_line;
        auto where = file + ":" + std::to_string(number_of_line) + ": ";
        if (line.find('\0') != std::string::npos) return {2, where + "the line holds a NUL character"};
        if (!(words >> step.verb) || step.verb.starts_with("#")) continue;
        const long long most_frames = static_cast<long long>(longest_step_seconds / frame_seconds);
        if (step.verb == "at") {
            std::string frame;
            if (!(words >> frame) || !whole(frame, 0, most_frames, step.at_frame))
                return {2, where + "\"at\" needs a frame number from 0 to " + std::to_string(most_frames) + " (a day)"};
            if (!(words >> step.verb))
                step.verb = "at";
            else if (step.verb != "down" && step.verb != "move" && step.verb != "up" && step.verb != "key_down" && step.verb != "key_up")
                return {2, where + "\"at\" takes down X Y, move X Y, up, key_down back or key_up back"};
        }
        auto it = verbs().find(step.verb);
        if (it == verbs().end()) return {2, where + "unknown step \"" + step.verb + "\""};
        std::string w;
        while (words >> w) step.args.push_back(w);
        if (step.verb == "expect" && step.args.size() >= 2) {
            // The value of log.has is the rest of the line, spaces and all.
            auto at = line.find(step.args[0]) + step.args[0].size();
            step.rest = line.substr(line.find_first_not_of(" \t", at));
        }
        auto [least, most] = it->second;
        const int n = static_cast<int>(step.args.size());
        if (n < least || (most >= 0 && n > most)) return {2, where + "wrong number of arguments for \"" + step.verb + "\""};
        double v = 0;
        if (step.verb == "wait") {
            if (!number(step.args[0], v) || v < 0 || v > longest_step_seconds)
                return {2, where + "\"wait\" needs seconds from 0 to " + std::to_string(static_cast<int>(longest_step_seconds))};
            // Counted in frames of the fixed clock, so that a paused game (time scale 0) ends too.
            step.frames = std::llround(std::ceil(v / frame_seconds - 1e-6));
        }
        if (step.verb == "frames" && !whole(step.args[0], 0, most_frames, step.frames))
            return {2, where + "\"frames\" needs a whole number from 0 to " + std::to_string(most_frames) + " (a day)"};
        if (step.at_frame >= 0 && step.verb == "down" && n != 2) return {2, where + "\"at\" takes down X Y, not a name"};
        if (step.verb == "move" || (step.verb == "down" && n == 2)) {
            if (!number(step.args[0], step.x) || !number(step.args[1], step.y) || std::abs(step.x) > farthest_pixel ||
                std::abs(step.y) > farthest_pixel)
                return {2, where + "\"" + step.verb + "\" needs X and Y in screen pixels"};
        }
        if ((step.verb == "key" || step.verb == "key_down" || step.verb == "key_up") && step.args[0] != "back")
            return {2, where + "the only key is \"back\""};
        long long argument = 0;
        if (step.verb == "send" && n == 3) {
            if (!whole(step.args[2], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), argument))
                return {2, where + "the argument of \"send\" must be a whole number that fits 32 bits"};
            step.argument = static_cast<int>(argument);
        }
        if (step.verb == "setting") {
            if (!is_utf8(step.args[0])) return {2, where + "the key of \"setting\" must be UTF-8 text"};
            if (!whole(step.args[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), argument))
                return {2, where + "the value of \"setting\" must be a whole number that fits 32 bits"};
            step.argument = static_cast<int>(argument);
        }
        if (step.verb == "expect" && step.args[0] != "log.has" && n == 3 && (!number(step.args[2], step.tolerance) || step.tolerance < 0))
            return {2, where + "the tolerance of \"expect\" must be a number that is not negative"};
        out.push_back(std::move(step));
    }
    return {};
}

ScriptResult ScriptRunner::run(const std::string& file, const std::vector<ScriptStep>& steps, ScriptHost& host) {
    for (const ScriptStep& s : steps) {
        const std::string where = file + ":" + std::to_string(s.line) + ": ";
        auto frames = [&](long long n) {
            for (long long i = 0; i < n; ++i) host.step_frame();
        };
        auto point_of = [&](const std::string& name, Vec2& at) -> bool {
            ObjectRef o = host.world().find(name);
            if (!o) return false;
            at = host.input().object_screen_point(*o);
            return true;
        };
        Vec2 at;
        if (s.at_frame >= 0) {
            if (host.world().frame_count() > static_cast<std::uint64_t>(s.at_frame))
                return {1, where + "at: frame " + std::to_string(s.at_frame) + " has already run"};
            while (host.world().frame_count() < static_cast<std::uint64_t>(s.at_frame)) host.step_frame();
            auto& input = host.input();
            const Vec2 p{static_cast<float>(s.x), static_cast<float>(s.y)};
            if (s.verb == "down")
                input.pointer_down(p);
            else if (s.verb == "move")
                input.pointer_move(p);
            else if (s.verb == "up")
                input.pointer_up();
            else if (s.verb == "key_down" || s.verb == "key_up")
                input.back_key(s.verb == "key_down");
            continue;
        }
        if (s.verb == "setting") {
            host.world().services().settings().write_int(s.args[0], s.argument);
        } else if (s.verb == "wait") {
            frames(s.frames);
        } else if (s.verb == "frames") {
            frames(s.frames);
        } else if (s.verb == "tap" || (s.verb == "down" && s.args.size() == 1)) {
            if (!point_of(s.args[0], at)) return {1, where + s.verb + ": no active object named \"" + s.args[0] + "\""};
            host.input().pointer_down(at);
            frames(1);
            if (s.verb == "tap") {
                host.input().pointer_up();
                frames(1);
            }
        } else if (s.verb == "down" || s.verb == "move") {
            Vec2 p{static_cast<float>(s.x), static_cast<float>(s.y)};
            if (s.verb == "down")
                host.input().pointer_down(p);
            else
                host.input().pointer_move(p);
            frames(1);
        } else if (s.verb == "up") {
            host.input().pointer_up();
            frames(1);
        } else if (s.verb == "key" || s.verb == "key_down" || s.verb == "key_up") {
            if (s.verb != "key_up") host.input().back_key(true);
            if (s.verb == "key") frames(1);
            if (s.verb != "key_down") host.input().back_key(false);
            frames(1);
        } else if (s.verb == "send") {
            ObjectRef o = host.world().find(s.args[0]);
            if (!o) return {1, where + "send: no active object named \"" + s.args[0] + "\""};
            if (s.args.size() == 3)
                host.world().send(*o, s.args[1], s.argument);
            else
                host.world().send(*o, s.args[1], std::nullopt);
        } else if (s.verb == "load") {
            // As the game asks for a load: it happens at the end of the next frame.
            const int index = host.world().scenes().index_of(s.args[0]);
            if (index < 0) return {1, where + "load: no scene named \"" + s.args[0] + "\""};
            host.world().request_load(index);
            frames(1);
        } else if (s.verb == "relaunch") {
            if (!host.relaunch()) return {1, where + "relaunch: this run cannot start the game again"};
        } else if (s.verb == "dump") {
            std::string error;
            if (!write_file(s.args[0], json_text(host.state(), 2) + "\n", error)) return {1, where + "dump: " + error};
        } else if (s.verb == "screenshot") {
            std::string error;
            if (!host.screenshot(s.args[0], error)) return {1, where + "screenshot: " + error};
        } else if (s.verb == "expect") {
            const std::string& path = s.args[0];
            const json actual = value_at(host.state(), path, s.rest);
            bool ok;
            std::string expected = s.args[1];
            if (path == "log.has") {
                expected = s.rest;
                ok = actual.get<bool>();
            } else {
                ok = matches(actual, expected, s.tolerance);
            }
            if (!ok)
                return {1, where + "expect " + path + ": expected " + expected + ", got " +
                               (path == "log.has" ? std::string("no such log line") : show(actual))};
        }
    }
    return {};
}

// Stops at the first step that is not a setting: of setting, setting, wait, setting, two are taken
// and the last stays for run to write in its turn. Order and repeated keys are kept, so writing
// them in sequence lets the last value win.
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
