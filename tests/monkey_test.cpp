// The monkey plays the same events for a seed, finds error lines, stuck scenes, growth and
// crashes, and the script it writes replays what it found.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "app/monkey.h"
#include "app/monkey_crash.h"
#include "engine/systems/input_system.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "script_host.h"

namespace fc {
namespace {

// Pressing it reaches for an object that is not there: an error line.
class Trap : public Component {
public:
    // The lookup comes back empty, yet the run goes on: the tests expect an error line for each
    // press and go on counting further presses.
    void pointer_down() override { find("Nowhere")->set_active(false); }
    static void describe(Table<Trap>&) {}
};

// Pressing it adds an object that is never destroyed.
class Grower : public Component {
public:
    // Filled from the scene text by template name; the growth test passes "Leaf", the one template
    // that Host's scene declares.
    Template seed;
    void pointer_down() override { copy(seed); }
    static void describe(Table<Grower>& t) { t.field("seed", &Grower::seed); }
};

// Pressing it ends everything that could be pressed.
class Lights_Out : public Component {
public:
    // The parent is the Canvas, so Quiet goes dark along with Button, and nothing here switches it
    // back on. Acting on release lets the press itself finish first.
    void pointer_up() override { self().parent()->set_active(false); }
    static void describe(Table<Lights_Out>&) {}
};

// Talks every frame; from frame `quiet_for` on, each line is an error, of a new text every
// frame when `numbered`.
class Chatter : public Component {
public:
    int quiet_for = 0;
    bool numbered = false;
    // Counted apart from the log, which drops old lines, so a test can compare the monkey's tally
    // with the true number. It is shared by the whole process and has to be zeroed before each
    // run.
    static inline long errors = 0;
    void every_frame() override {
        // The count goes up before the comparison: with quiet_for at 30000, frames 1 to 30000 talk
        // and frame 30001 gives the first error.
        if (++frame_ <= quiet_for) return log_info("chatter");
        ++errors;
        log_error(numbered ? "fault " + std::to_string(frame_) : std::string("late fault"));
    }
    static void describe(Table<Chatter>& t) { t.field("quiet_for", &Chatter::quiet_for).field("numbered", &Chatter::numbered); }

private:
    int frame_ = 0;
};

// The signal is real and ends the process, so this type belongs only inside a death test.
class Crasher : public Component {
public:
    void pointer_down() override { std::raise(SIGSEGV); }
    static void describe(Table<Crasher>&) {}
};

// One scene, "Play", with two places to press: Quiet, which has only a collider, and Button, which
// carries the behaviour under test.
class Host : public test::ScriptedWorld {
public:
    // `button` is pasted as raw JSON after Button's collider, so it may hold several components
    // separated by commas, but no enclosing brackets.
    explicit Host(const std::string& button) {
        w.registry.add<Trap>("Trap");
        w.registry.add<Grower>("Grower");
        w.registry.add<Lights_Out>("Lights_Out");
        w.registry.add<Crasher>("Crasher");
        w.registry.add<Chatter>("Chatter");
        w.add_scene("Play", R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Quiet", "position": [400, 300], "components": [{"type": "Collider2D", "size": [300, 300]}]},
              {"name": "Button", "position": [1400, 700], "components": [{"type": "Collider2D", "size": [300, 300]}, )" +
                                button + R"(]}]}],
            "templates": [{"name": "Leaf"}]})");
        w.start();
    }
};

const std::string harmless = R"({"type": "SpriteButton"})";

// Each call builds a new world, so two calls with the same arguments can be compared text for
// text. `result` may be null when only the script matters.
std::string play(const std::string& button, std::uint64_t seed, long events, MonkeyResult* result = nullptr, MonkeyLimits limits = {}) {
    Host host(button);
    std::ostringstream script;
    Monkey monkey(host, seed, script, limits);
    MonkeyResult r = monkey.play(events);
    if (result) *result = r;
    return script.str();
}

// Counts only lines the log still holds, so it suits short runs; the long run below relies on
// Chatter::errors instead.
int errors_of(Host& host) {
    int n = 0;
    for (auto& line : host.world().services().log().lines()) n += line.level == engine::LogLevel::error;
    return n;
}

TEST(Monkey, ASeedGivesTheSameEventsOfEveryKind) {
    const std::string one = play(harmless, 5, 600);
    EXPECT_EQ(one, play(harmless, 5, 600));
    EXPECT_NE(one, play(harmless, 6, 600));
    // The leading newline ties each match to the start of a script line. The last entry shows that
    // the script reaches event 600 and names the scene.
    for (const char* kind : {"\ndown 1", "\nmove ", "\nup\n", "\nframes ", "\nwait ", "\nkey back\n", "\nkey_down back\n",
                             "\nkey_up back\n", "\n# event 600 (Play)\n"})
        EXPECT_NE(one.find(kind), std::string::npos) << kind;
    // Presses land on the controls (within a finger of their centres) and in the bars outside the picture.
    EXPECT_NE(one.find("\ndown 14"), std::string::npos);
    // A minus sign right after "down" is a negative x, left of the picture.
    EXPECT_NE(one.find("\ndown -"), std::string::npos);
}

TEST(Monkey, ReportsEveryErrorLineAndItsScriptReplaysThem) {
    MonkeyResult r;
    const std::string script = play(R"({"type": "Trap"})", 9, 300, &r);
    // Every press logs the same text, so the repeats gather in one finding, and `times` carries
    // how many there were.
    ASSERT_EQ(r.findings.size(), 1u);
    const MonkeyFinding& f = r.findings[0];
    EXPECT_EQ(f.kind, "error");
    EXPECT_EQ(f.scene, "Play");
    EXPECT_NE(f.text.find("missing object \"Nowhere\""), std::string::npos) << f.text;
    EXPECT_GT(f.times, 1);
    EXPECT_GE(r.last_finding_event, f.event);

    // The replay needs a new host with the same button; equal error and frame counts then show
    // that the script alone reproduces the run.
    Host replay(R"({"type": "Trap"})");
    ASSERT_EQ(replay.run(script), 0) << replay.message;
    EXPECT_EQ(errors_of(replay), f.times);
    EXPECT_EQ(replay.world().frame_count(), r.frames);
}

// The log keeps only so many lines; the monkey still hears each one, and a line that names
// something new every time is counted without a finding for each.
TEST(Monkey, CountsEveryErrorLineOfALongRunInBoundedFindings) {
    struct Case {
        bool numbered;
        std::size_t findings;
    };
    // One repeated text makes 1 finding. With a new text every frame there are 101: 100 of their
    // own and a last one, of kind "more", that takes in the rest.
    for (const Case& c : {Case{false, 1}, Case{true, 101}}) {
        Chatter::errors = 0;
        MonkeyResult r;
        play(R"({"type": "SpriteButton"}, {"type": "Chatter", "quiet_for": 30000, "numbered": )" +
                 std::string(c.numbered ? "true" : "false") + "}",
             8, 1500, &r);
        // Guards the test itself: past 31000 frames, Chatter has been through its 30000 quiet ones
        // and about a thousand errors follow.
        ASSERT_GT(r.frames, 31000u);
        ASSERT_EQ(r.findings.size(), c.findings) << c.numbered;
        long times = 0;
        for (const auto& f : r.findings) times += f.times;
        EXPECT_EQ(times, Chatter::errors) << c.numbered;
        EXPECT_EQ(r.findings.back().kind, c.numbered ? "more" : "error");
    }
}

TEST(Monkey, ReportsAStuckSceneAndGrowthButNotFinePlay) {
    // Tight limits let 800 events be enough to trip them, while the harmless button must still
    // give no finding.
    MonkeyLimits short_stretch;
    short_stretch.no_control_seconds = 5;
    short_stretch.object_growth = 20;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {harmless, ""},
        {R"({"type": "Lights_Out"})", "stuck: nothing on the screen could be pressed for 5 s"},
        {R"({"type": "Grower", "seed": "Leaf"})", "memory: live objects grew from"},
    };
    for (auto& [button, expected] : cases) {
        MonkeyResult r;
        play(button, 3, 800, &r, short_stretch);
        std::string found;
        for (auto& f : r.findings) found += f.kind + ": " + f.text + "\n";
        if (expected.empty())
            EXPECT_EQ(found, "") << button;
        else
            EXPECT_NE(found.find(expected), std::string::npos) << button << " found:\n" << found;
    }
    // Kept apart from the cases above because the harmless scene has no exit, so this limit is
    // bound to trip there.
    MonkeyLimits one_scene;
    one_scene.one_scene_seconds = 60;
    MonkeyResult r;
    play(harmless, 3, 800, &r, one_scene);
    ASSERT_FALSE(r.findings.empty());
    EXPECT_EQ(r.findings[0].text, "no way out of the scene in 60 s of play");
}

TEST(MonkeyDeathTest, ACrashNamesTheEventAndTheSeed) {
    // In this style the child process runs the test afresh from its start instead of continuing
    // from a fork. The host and monkey are built inside the statement, so only the child crashes,
    // and report_crashes has to come before play.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Host host(R"({"type": "Crasher"})");
            std::ostringstream script;
            Monkey monkey(host, 4, script);
            report_crashes(monkey, " with seed 4\nmonkey: the events up to the crash are in here.script\n");
            monkey.play(1000);
        },
        "monkey: CRASH \\(signal SIGSEGV\\) in event [1-9][0-9]* with seed 4\nmonkey: the events up to the crash are in here.script");
}

}  // namespace
}  // namespace fc
