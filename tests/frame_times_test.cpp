// The --frame-times record: one CSV row a frame with each phase's share, and its command line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/diagnostics/frame_times.h"
#include "test_folder.h"

namespace fc::engine {
namespace {

// Splits each line into cells with one flag that says whether the current character stands between
// quotes. Lines are cut before quotes are looked at, so a cell holding a line break would come out
// as two rows; the scene names written here have none. A file that cannot be opened gives no rows.
std::vector<std::vector<std::string>> read_csv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // This test has to come before the plain quote below, which would otherwise end the
            // cell. Inside quotes two quotes in a row stand for one, and the extra step of i skips
            // the second: "odd, ""name""" reads as odd, "name".
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells.push_back(std::exchange(cell, {}));
            else
                cell += c;
        }
        // The last cell of a line has no comma after it, so it is added here; an empty line
        // therefore gives a row with one empty cell.
        cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Spins on the recorder's own clock until the time is up, so a phase given 200 microseconds
// measures at least 0.2 ms on that same clock.
void busy(int microseconds) {
    const auto until = FrameTimes::Clock::now() + std::chrono::microseconds(microseconds);
    while (FrameTimes::Clock::now() < until) {}
}

TEST(FrameTimes, EachFrameIsARowWhosePhasesFitInItsTotal) {
    test::TestFolder dir("frame_times");
    const auto file = dir / "times.csv";
    {
        FrameTimes times;
        std::string error;
        ASSERT_TRUE(times.open(file.string(), error)) << error;
        const char* scenes[] = {"Splash", "Main_Menu", "odd, \"name\""};
        for (const char* scene : scenes) {
            times.begin();
            // The menu's frame shows without two of its pictures; what one frame lacked is not the next's.
            if (std::string_view(scene) == "Main_Menu") times.lacking(2);
            for (int p = 0; p < FrameTimes::kPhases; ++p) {
                busy(200);
                times.lap(static_cast<FrameTimes::Phase>(p));
            }
            busy(200);  // work after the last phase still counts in the total
            times.end(scene);
        }
        EXPECT_EQ(times.frames(), 3);
        EXPECT_GT(times.first_shown().time_since_epoch().count(), 0);
    }
    const auto rows = read_csv(file);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"frame", "scene", "update_ms", "draw_list_ms", "paint_ms", "present_ms", "total_ms",
                                                 "shown_ms", "lacking"}));
    const char* names[] = {"Splash", "Main_Menu", "odd, \"name\""};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 9u) << "row " << r;
        EXPECT_EQ(rows[r][8], r == 2 ? "2" : "0") << "row " << r;
        // Each frame went on the screen at its present, one whole frame's work after the last.
        if (r == 1)
            EXPECT_EQ(rows[r][7], "0.000");
        else
            EXPECT_GE(std::stod(rows[r][7]), std::stod(rows[r - 1][7]) + 0.8) << "row " << r;
        EXPECT_EQ(rows[r][0], std::to_string(r));
        EXPECT_EQ(rows[r][1], names[r - 1]);
        double phases = 0;
        for (int c = 2; c < 6; ++c) {
            EXPECT_GE(std::stod(rows[r][c]), 0.2) << "row " << r << " column " << rows[0][c];
            phases += std::stod(rows[r][c]);
        }
        // Each of the five printed times is rounded to the microsecond, so their sum may lead the
        // printed total by up to five half-steps.
        EXPECT_GE(std::stod(rows[r][6]), phases + 0.2 - 0.0025) << "row " << r;
    }
}

// A frame that waits for its pictures: the screen is frozen for the whole wait, so the held rows
// carry it, under the scene that waits, and the moments of the frames around show the gap.
TEST(FrameTimes, AFrameWaitingForItsPicturesShowsItsWholeWait) {
    test::TestFolder dir("frame_times_held");
    const auto file = dir / "times.csv";
    {
        FrameTimes times;
        std::string error;
        ASSERT_TRUE(times.open(file.string(), error)) << error;
        times.begin();
        times.showing("Splash");
        times.lap(FrameTimes::present);
        times.end("Splash");
        times.begin();
        times.showing("Main_Menu");
        for (bool shown : {false, true}) {
            const auto begun = FrameTimes::Clock::now();
            busy(3000);  // waiting for pictures
            times.held(begun, begun, begun + std::chrono::microseconds(100), shown);
        }
        times.lap(FrameTimes::present);
        times.end("Main_Menu");
    }
    const auto rows = read_csv(file);
    ASSERT_EQ(rows.size(), 5u);
    struct Row {
        std::string scene;
        bool shown;
    };
    const Row expected[] = {{"Splash", true}, {"Main_Menu", false}, {"Main_Menu", true}, {"Main_Menu", true}};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][1], expected[r - 1].scene) << "row " << r;
        EXPECT_EQ(!rows[r][7].empty(), expected[r - 1].shown) << "row " << r;
    }
    for (std::size_t r : {2u, 3u}) EXPECT_GE(std::stod(rows[r][6]), 3.0) << "a held row leaves its wait out, row " << r;
    EXPECT_LT(std::stod(rows[4][6]), 3.0) << "the waiting frame's own total leaves the wait out";
    EXPECT_GE(std::stod(rows[4][7]) - std::stod(rows[1][7]), 6.0) << "the frozen screen is a gap between moments";
}

// A recorder that was not opened must accept the same calls as an open one and count no frame, so
// a loop can call it without asking first.
TEST(FrameTimes, UnopenedRecordsNothingAndAnUnwritableFileIsNamed) {
    FrameTimes idle;
    idle.begin();
    idle.lap(FrameTimes::update);
    idle.end("Splash");
    EXPECT_FALSE(idle.recording());
    EXPECT_EQ(idle.frames(), 0);

    FrameTimes times;
    std::string error;
    EXPECT_FALSE(times.open("/nonexistent-folder/times.csv", error));
    EXPECT_NE(error.find("/nonexistent-folder/times.csv"), std::string::npos) << error;
}

TEST(FrameTimes, TheOptionTakesAFileAndOnlyMeasuresTheWindow) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        // The expected file name when the parse succeeds, otherwise a piece of text the error has
        // to contain.
        std::string file_or_error;
    };
    const Case cases[] = {
        {{"frostcup", "--frame-times", "t.csv"}, true, "t.csv"},
        {{"frostcup", "--frame-times"}, false, "--frame-times needs a value"},
        {{"frostcup", "--headless", "--frame-times", "t.csv"}, false, "--headless"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // The parser takes writable argument pointers, as main does, while these point at string
        // literals; the cast holds only as long as the parser does not write through them.
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        const bool ok = parse_options(static_cast<int>(argv.size()), argv.data(), o, error);
        EXPECT_EQ(ok, c.ok) << c.file_or_error;
        if (ok)
            EXPECT_EQ(o.frame_times, c.file_or_error);
        else
            EXPECT_NE(error.find(c.file_or_error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace fc::engine
