// `frostcup --headless --monkey N`: the monkey over the real game, its report, and the script
// of its events kept when it found something.
#include "app/monkey_run.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "app/monkey.h"
#include "app/monkey_crash.h"
#include "device/headless/headless_device.h"

namespace fc {

namespace {

namespace fs = std::filesystem;

// Called twice when a run fails: once for the report and once into a string that becomes comments
// in the script. The count shows only above one, as in "monkey: error in event 12 (menu), 3 times:
// TEXT".
void print_findings(const MonkeyResult& r, std::ostream& out) {
    for (const auto& f : r.findings) {
        out << "monkey: " << f.kind << " in event " << f.event << " (" << f.scene << ")";
        if (f.times > 1) out << ", " << f.times << " times";
        out << ": " << f.text << "\n";
    }
}

}  // namespace

int run_monkey(Options options) {
    const std::string script_file =
        options.monkey_script.empty() ? "monkey-" + std::to_string(options.seed) + ".script" : options.monkey_script;
    // The monkey starts from empty settings, as a replay will, and leaves the player's alone.
    // Its photos go to a folder of its own, removed with the fresh settings at the end.
    const fs::path own = fs::temp_directory_path() / ("frostcup-monkey-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same number would bring its old settings into
    // this run, so it goes first.
    fs::remove_all(own);
    fs::create_directories(own);
    // Only a path missing from the command line is redirected; a given one is used as it stands.
    if (options.settings.empty()) options.settings = (own / "settings.json").string();
    if (options.photos.empty()) options.photos = (own / "photos").string();
    std::ofstream script(script_file);
    if (!script) {
        std::cerr << "frostcup: cannot write the monkey's script " << script_file << "\n";
        return 2;
    }
    // replay_command writes neither settings nor photos, so placeholders for both are added here.
    // The same text goes into the script's head, the crash message and the report.
    const std::string replay =
        replay_command(options) + " --settings NEW_FILE --photos NEW_FOLDER --log --script " + shell_word(script_file);
    script << "# The monkey's events, seed " << options.seed << ". Replay them on a settings file that does not exist yet:\n#   " << replay
           << "\n";

    device::HeadlessDevice device;
    const engine::FolderAssets assets(assets_folder(options));
    Game game(options, assets, device);
    // A photo is only an empty file: the monkey tests the taking, not the drawing.
    game.set_photo_writer([](const engine::DrawList&, std::string& png, std::string&) {
        png.clear();
        return true;
    });
    game.start();
    Monkey monkey(game, options.seed, script);
    // The text is copied into a fixed buffer now, but only the monkey's address is kept, so
    // reporting has to stop before this function returns and the monkey is gone.
    report_crashes(monkey, (" with seed " + std::to_string(options.seed) + "\nmonkey: the events up to the crash are in " + script_file +
                            "\nmonkey: replay: " + replay + "\n"));

    // Each tenth's speed on stderr, so that a long run shows whether it slows down.
    std::clock_t tenth_began = std::clock();
    std::uint64_t tenth_frames = 0;
    monkey.on_tenth([&](long event, std::uint64_t frames) {
        const std::clock_t now = std::clock();
        const double cpu = static_cast<double>(now - tenth_began) / CLOCKS_PER_SEC;
        // `frames` counts from the start of the run, so a tenth's share is a difference: 90000
        // after 60000, in 2 s of processor time, prints 15000. The test on `cpu` avoids a division
        // by zero when the clock has not moved.
        std::cerr << "monkey: event " << event << " of " << options.monkey_events << ", " << frames << " frames; "
                  << static_cast<long>(cpu > 0 ? static_cast<double>(frames - tenth_frames) / cpu : 0)
                  << " frames a second of processor time in this tenth\n";
        tenth_began = now;
        tenth_frames = frames;
    });
    const auto began = std::chrono::steady_clock::now();
    const MonkeyResult r = monkey.play(options.monkey_events);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    stop_reporting_crashes();
    std::error_code ignored;
    // With an error code a failed clean-up does not throw, so the report below is still printed.
    fs::remove_all(own, ignored);

    std::ostream& out = r.findings.empty() ? std::cout : std::cerr;
    // Game time comes from the frame count, not from a clock: 216000 frames at 60 a second are
    // 3600 s, printed as 60 minutes.
    out << "monkey: seed " << options.seed << ": " << r.events << " events, " << r.frames << " frames ("
        << static_cast<long>(static_cast<double>(r.frames) / options.fps / 60) << " minutes of game time) in " << static_cast<long>(seconds)
        << " s; " << r.scene_changes << " scene changes, " << r.quits << " quits; live objects " << r.objects_low << " to "
        << r.objects_high << ", resident memory " << r.memory_low_kib / 1024 << " to " << r.memory_high_kib / 1024
        << " MiB\nmonkey: scenes entered:";
    for (const auto& [scene, times] : r.visits) out << " " << scene << " " << times;
    out << "\nmonkey: grown-ups' gate: " << r.gate_openings << " openings, " << r.gate_passes << " passed by random play";
    // Whole-number division, rounded down: 7 openings with 2 passes print "1 in 3". The condition
    // keeps a zero out of the divisor.
    if (r.gate_passes > 0) out << " (1 in " << r.gate_openings / r.gate_passes << ")";
    out << "\n";
    if (r.findings.empty()) {
        out << "monkey: no error lines, no stuck scene, no memory growth\n";
        script.close();
        fs::remove(script_file);
        return 0;
    }
    print_findings(r, out);
    script << "# Found (every finding comes by event " << r.last_finding_event << "):\n";
    std::ostringstream found;
    print_findings(r, found);
    std::istringstream lines(found.str());
    // Split into lines again because a finding's text may hold line breaks, and each line needs
    // its own "#" to stay a comment in the script.
    for (std::string line; std::getline(lines, line);) script << "# " << line << "\n";
    out << "monkey: FAILED with seed " << options.seed << "; the events are in " << script_file << "\nmonkey: replay: " << replay << "\n";
    return 1;
}

}  // namespace fc
