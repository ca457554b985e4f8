// Script lines are read whole and range-checked: a bad line stops the run before it starts,
// naming the file and the line, and no step can hang the run or run for ever.
#include <gtest/gtest.h>

#include "engine/diagnostics/script_runner.h"
#include "engine/systems/input_system.h"
#include "script_host.h"

namespace fc::engine {
namespace {

ScriptResult parse(const std::string& text, std::vector<ScriptStep>& steps, double frame_seconds = 1.0 / 60) {
    return ScriptRunner::parse("t.script", "# a comment\n" + text + "\n", steps, frame_seconds);
}

TEST(ScriptParse, BadNumbersAreRefusedNamingTheLine) {
    // The limits are met just past their edge: a day is 86400 s, or 86400 x 60 = 5184000 frames,
    // so 5184001 and 86400.5 are refused. The explicit length 11 keeps the zero byte and the text
    // behind it, which a plain literal would cut down to a good "wait 1".
    const std::vector<std::string> bad = {
        "frames 99999999999999999999",
        "frames 1.5",
        "frames 1e12",
        "frames 0x10",
        "frames -1",
        "frames 5184001",
        "wait 1e9",
        "wait 1e300",
        "wait -1",
        "wait nan",
        "wait inf",
        "wait 86400.5",
        std::string("wait 1\0junk", 11),
        "down 1e39 5",
        "move 5 -1e39",
        "move 5 1e7",
        "move 1,5 2",
        "send Play Play 99999999999",
        "send Play Play -2147483649",
        "send Play Play 1e5",
        "send Play Play 1.0",
        "expect scene.index 1 -0.5",
        "expect scene.index 1 tolerance",
        "at",
        "at -1",
        "at 5184001",
        "at 1.5",
        "at 5 tap Play",
        "at 5 down Play",
        "at 5 frames 3",
        "at 5 key back",
        "setting sounds",
        "setting sounds 1.5",
        "setting sounds 99999999999",
    };
    for (auto& line : bad) {
        std::vector<ScriptStep> steps;
        auto r = parse(line, steps);
        EXPECT_EQ(r.exit_code, 2) << line;
        EXPECT_NE(r.message.find("t.script:2: "), std::string::npos) << line << " -> " << r.message;
    }
}

TEST(ScriptParse, GoodNumbersAreReadAsWritten) {
    std::vector<ScriptStep> steps;
    // The long row of nines is part of a path here, not a number to be read, so it must not be
    // refused for its size.
    ASSERT_EQ(parse("wait 0.4\nwait 1e-50\nwait 86400\nframes 5184000\ndown 1e-50 5\nmove -12.5 1080\n"
                    "send Play Play -2147483648\nsend Play Play 2147483647\nexpect objects.99999999999999999999 x 0.5",
                    steps)
                  .exit_code,
              0);
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].frames, 24);  // 0.4 s at 60 frames a second, exactly
    EXPECT_EQ(steps[1].frames, 0);
    EXPECT_EQ(steps[2].frames, 5184000);  // a day is the longest step
    EXPECT_EQ(steps[3].frames, 5184000);
    // 1e-50 is too small for a float, so the cast makes it 0; such a number is accepted, unlike
    // 1e39, which is too large for one.
    EXPECT_FLOAT_EQ(static_cast<float>(steps[4].x), 0.0f);
    EXPECT_DOUBLE_EQ(steps[5].x, -12.5);
    EXPECT_EQ(steps[6].argument, -2147483648LL);
    EXPECT_EQ(steps[7].argument, 2147483647);
    EXPECT_DOUBLE_EQ(steps[8].tolerance, 0.5);
}

TEST(ScriptParse, TheLongestStepIsADayAtAnyFrameRate) {
    std::vector<ScriptStep> steps;
    // The limit is in seconds and is turned into frames by the frame time: 86400 / 0.001 =
    // 86400000 frames here, and 86400 frames at one second each in the last case.
    EXPECT_EQ(parse("frames 86400000", steps, 1.0 / 1000).exit_code, 0);
    EXPECT_EQ(parse("frames 86400001", steps, 1.0 / 1000).exit_code, 2);
    EXPECT_EQ(parse("frames 86401", steps, 1.0).exit_code, 2);
}

std::vector<std::string> heard;
const World* the_world = nullptr;

class Ear : public Component {
public:
    // Reads the count while the frame is running, so input queued once frame 3 is done is heard as
    // 4.
    void pointer_down() override { heard.push_back("down " + std::to_string(the_world->frame_count())); }
    void pointer_up() override { heard.push_back("up " + std::to_string(the_world->frame_count())); }
    static void describe(Table<Ear>&) {}
};

// Steps with frame numbers, as recordings are written: several may share a frame.
TEST(ScriptRun, AtStepsQueueInputForTheFrameAfterTheirNumber) {
    heard.clear();
    test::ScriptedWorld host;
    host.w.registry.add<Ear>("Ear");
    host.w.add_scene("One", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Button", "position": [960, 540], "components": [{"type": "Collider2D", "size": [200, 200]}, {"type": "Ear"}]}]}]})");
    the_world = &host.w.start();
    // The bare "at 9" queues nothing: it runs the world on to frame 9, which the frame count below
    // shows.
    ASSERT_EQ(host.run("at 3 down 960.25 540.5\nat 3 up\nat 5 key_down back\nat 9\nsetting RateUs 7"), 0) << host.message;
    EXPECT_EQ(heard, (std::vector<std::string>{"down 4", "up 4"}));  // both in the frame after the 3rd
    EXPECT_EQ(host.world().frame_count(), 9u);
    EXPECT_EQ(host.input().pointer_position().x, 960.25f);
    EXPECT_TRUE(host.input().back_held());
    EXPECT_EQ(host.world().services().settings().read_int("RateUs"), 7);
    // The world stands at frame 9 by now. The line parses well and fails as it runs, hence exit
    // code 1 and not the parser's 2.
    EXPECT_EQ(host.run("at 4 up"), 1);
    EXPECT_NE(host.message.find("t.script:1: at: frame 4 has already run"), std::string::npos) << host.message;

    std::vector<ScriptStep> steps;
    ASSERT_EQ(parse("setting sounds 0\nsetting RateUs 1\nframes 1\nsetting escbtn 1", steps).exit_code, 0);
    // Takes settings off the front up to the first other step. Of the four steps two go and two
    // stay, and the setting behind "frames 1" keeps its place.
    const auto first = ScriptRunner::take_leading_settings(steps);
    EXPECT_EQ(first, (std::vector<std::pair<std::string, int>>{{"sounds", 0}, {"RateUs", 1}}));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].verb, "setting");
}

}  // namespace
}  // namespace fc::engine
