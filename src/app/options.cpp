/*
 * Turns the command line into an Options record, and a record back into a command line for a
 * replay. Parsing goes from left to right and stores values as they come, so after an error the
 * record may be partly filled. Options that exclude each other are compared only after the last
 * argument, which makes their order irrelevant. The way back writes the seed and whatever differs
 * from the defaults, quoting text values for the shell.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <utility>

namespace fc {

const char* usage() {
    return "usage: frostcup [--help] [--headless] [--script FILE] [--fps N] [--seed N] [--settings FILE] [--scene NAME]\n"
           "                [--assets DIR] [--dump-on-exit FILE] [--quit-after SECONDS] [--fullscreen] [--log]\n"
           "                [--filling frames|particles] [--no-parental-gate] [--photos DIR] [--frame-times FILE]\n"
           "                [--monkey N [--monkey-script FILE]] [--record FILE]\n";
}

namespace {
// The options that take any text, and where it goes.
std::string Options::*text_option(std::string_view name) {
    // Pointers to members let one branch of the parser serve all these options; a new option that
    // takes free text needs only a row here.
    static constexpr std::pair<std::string_view, std::string Options::*> kTexts[] = {
        {"--script", &Options::script}, {"--settings", &Options::settings},         {"--scene", &Options::scene},
        {"--assets", &Options::assets}, {"--dump-on-exit", &Options::dump_on_exit}, {"--monkey-script", &Options::monkey_script},
        {"--record", &Options::record}, {"--frame-times", &Options::frame_times},   {"--photos", &Options::photos},
    };
    for (const auto& [option, field] : kTexts)
        if (option == name) return field;
    return nullptr;
}
}  // namespace

bool parse_options(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves `i` on, so the loop does not read the value as an option. Whatever follows is
        // taken, even with dashes: "--scene --log" sets the scene to "--log".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help") {
            o.help = true;
            // Errors before it still count: "--fps 0 --help" fails, while "--help --fps 0"
            // succeeds.
            return true;  // the rest is not read: the usage is all that is wanted
        } else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--log")
            o.log = true;
        else if (a == "--no-parental-gate")
            o.parental_gate = false;
        else if (std::string Options::*text = text_option(a)) {
            if (!value(o.*text)) return false;
        } else if (a == "--monkey") {
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.monkey_events);
            // from_chars stops at the first character it cannot use, so `p` must have reached the
            // end: "10x" is refused. Zero is refused too, because 0 in the record means no monkey
            // run.
            if (ec != std::errc() || p != v.data() + v.size() || o.monkey_events < 1 || o.monkey_events > 1000000000L) {
                error = "--monkey needs a whole number of events from 1 to 1000000000";
                return false;
            }
        } else if (a == "--filling") {
            if (!value(o.filling)) return false;
            if (o.filling != "frames" && o.filling != "particles") {
                error = "--filling needs frames or particles";
                return false;
            }
        } else if (a == "--fps" || a == "--seed") {
            if (!value(v)) return false;
            long n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The lower bound of 1 for the frame rate matters to code that divides by it, such as
            // the monkey's report. The seed's upper bound is the largest 32-bit unsigned value, so
            // the cast below loses nothing.
            if (ec != std::errc() || p != v.data() + v.size() || n < (a == "--fps" ? 1 : 0) || n > (a == "--fps" ? 1000 : 4294967295L)) {
                error = std::string(a) + " needs a whole number" + (a == "--fps" ? " from 1 to 1000" : "");
                return false;
            }
            if (a == "--fps")
                o.fps = static_cast<int>(n);
            else
                o.seed = static_cast<unsigned>(n);
        } else if (a == "--quit-after") {
            if (!value(v)) return false;
            double s = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // from_chars also reads "inf" and "nan", hence the test for a finite number. Zero is
            // accepted and differs from an option not given, which leaves the optional empty.
            if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(s) || s < 0) {
                error = "--quit-after needs seconds";
                return false;
            }
            o.quit_after = s;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    if (o.monkey_events && (!o.headless || !o.script.empty())) {
        error = "--monkey runs headless and without --script";
        return false;
    }
    if (!o.record.empty() && o.headless) {
        error = "--record records the window; headless runs are scripts already";
        return false;
    }
    if (o.headless && !o.frame_times.empty()) {
        error = "--frame-times measures the window's frames and cannot go with --headless";
        return false;
    }
    return true;
}

std::string shell_word(const std::string& text) {
    // Empty text counts as not plain and becomes '', since otherwise the shell would drop the
    // argument. The character is unsigned because isalnum is undefined for negative values.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' || c == '=';
    });
    if (plain) return text;
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting opened again: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string replay_command(const Options& o) {
    std::string line = "frostcup --headless --seed " + std::to_string(o.seed);
    // These comparisons repeat the defaults in options.h. If a default changes there alone, a
    // replay would silently run with the wrong value.
    if (o.fps != 60) line += " --fps " + std::to_string(o.fps);
    if (!o.scene.empty()) line += " --scene " + shell_word(o.scene);
    if (o.filling != "frames") line += " --filling " + shell_word(o.filling);
    if (!o.parental_gate) line += " --no-parental-gate";
    // From any folder: the replay may well be started elsewhere.
    if (!o.assets.empty()) {
        std::error_code ec;
        // If the absolute path cannot be found, the folder is written as it was given.
        const std::filesystem::path whole = std::filesystem::absolute(o.assets, ec);
        line += " --assets " + shell_word(ec ? o.assets : whole.string());
    }
    return line;
}

}  // namespace fc
