// Timed sequences, delayed calls, messages and fault containment.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/scenes.h"
#include "world_fixture.h"

namespace fc {
namespace {

// The tests start Timer's sequences and operations by name, run frames of a fixed length and
// compare the marks left in this shared list. Because each frame adds the same game time, the
// frame in which a wait or delayed call ends can be worked out exactly. Further tests deactivate,
// destroy or reload the owner midway, or provoke faults, to show what is cut short and what is
// logged. The fixture clears the list before it builds its scene.
std::vector<std::string> marks;

class Timer : public Component {
public:
    List<ObjectRef> items;

    // The part before the wait runs inside start() itself, so "start" is marked before any frame
    // has passed. The argument is in tenths of a second: 4 waits 0.4 s.
    Sequence after(int tenths) {
        marks.push_back("start " + std::to_string(tenths));
        co_await wait(tenths / 10.0f);
        marks.push_back("end " + std::to_string(tenths) + " at frame " + std::to_string(engine::world_of(self()).frame_count()));
    }
    Sequence faulty() {
        marks.push_back("before");
        co_await wait(0.1f);
        // The search finds nothing, and using the empty reference raises the fault, so the mark
        // after it is never made.
        find("Nowhere")->set_active(false);
        marks.push_back("after");
    }
    Sequence hide_self() {
        // Deactivating the owner doesn't cut off code that is already running; the sequence goes
        // on as far as its next wait and isn't resumed.
        self().set_active(false);
        marks.push_back("still running until the wait");
        co_await wait(0);
        marks.push_back("resumed after deactivation");
    }
    void Mark() { marks.push_back("mark at frame " + std::to_string(engine::world_of(self()).frame_count())); }
    void Pick(int i) {
        marks.push_back("pick " + std::to_string(i));
        // List access checks the index. With one item, 3 faults here, leaving "pick 3" without a
        // matching "picked 3".
        items[i]->set_tag("picked");
        marks.push_back("picked " + std::to_string(i));
    }

    // start(), call_later() and send() look up these names, and the fault log repeats them, as in
    // "Timer.Pick".
    static void describe(Table<Timer>& t) {
        t.field("items", &Timer::items)
            .op("Mark", &Timer::Mark)
            .op("Pick", &Timer::Pick)
            .sequence("after", &Timer::after)
            .sequence("faulty", &Timer::faulty)
            .sequence("hide_self", &Timer::hide_self);
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        marks.clear();
        w.registry.add<Timer>("Timer");
        w.add_scene("One", R"({"objects": [
            {"name": "Panel", "components": [{"type": "Timer", "items": ["Item"]}]},
            {"name": "Item"}]})");
        w.start();
        timer = w.object("Panel").get<Timer>();
    }
    test::TestWorld w;
    // Borrowed from Panel, which belongs to the world: don't use it once Panel is destroyed or the
    // scene is reloaded.
    Timer* timer = nullptr;
};

TEST_F(SequenceTest, WaitEndsInTheFrameItsGameTimeIsOver) {
    timer->start("after", 4);  // before frame 1: 0.4 s is 24 frames of 1/60 s
    w.frames(30);
    EXPECT_EQ(marks, (std::vector<std::string>{"start 4", "end 4 at frame 24"}));
}

TEST_F(SequenceTest, SeveralCopiesRunAtOnce) {
    // The waits of 6 and 18 frames are independent: the shorter one ends first though it was
    // started second, and both long ones end in the same frame.
    for (int tenths : {3, 1, 3}) timer->start("after", tenths);
    w.frames(20);
    EXPECT_EQ(marks,
              (std::vector<std::string>{"start 3", "start 1", "start 3", "end 1 at frame 6", "end 3 at frame 18", "end 3 at frame 18"}));
}

TEST_F(SequenceTest, TimeScaleSlowsGameTime) {
    // At half speed a frame adds 1/120 s, so 0.1 s takes 12 frames: nothing has ended after 11.
    w.world->set_time_scale(0.5f);
    timer->start("after", 1);
    w.frames(11);
    EXPECT_TRUE(marks.size() == 1);
    w.frames(1);
    EXPECT_EQ(marks.back(), "end 1 at frame 12");
}

TEST_F(SequenceTest, DeactivationEndsSequencesButDelayedCallsGoOn) {
    timer->start("after", 10);
    timer->call_later("Mark", 1.0f);
    // Deactivation comes at frame 12, long before both are due at frame 60; the 72 frames run in
    // all would show either of them.
    w.frames(12);
    w.object("Panel").set_active(false);
    w.frames(60);
    EXPECT_EQ(marks, (std::vector<std::string>{"start 10", "mark at frame 60"}));
    EXPECT_EQ(w.world->scheduler().running_sequences(), 0);
}

TEST_F(SequenceTest, ASequenceThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    timer->start("hide_self");
    // Even a wait of 0 gives up control, and by then the sequence has been ended.
    w.frames(3);
    EXPECT_EQ(marks, (std::vector<std::string>{"still running until the wait"}));
}

TEST_F(SequenceTest, DestroyingTheComponentEndsSequencesAndDelayedCalls) {
    timer->start("after", 2);
    timer->call_later("Mark", 0.2f);
    w.object("Panel").destroy();
    w.frames(30);
    EXPECT_EQ(marks, (std::vector<std::string>{"start 2"}));
    EXPECT_EQ(w.world->scheduler().pending_calls(), 0);
}

TEST_F(SequenceTest, SequencesCannotStartOnInactiveObjects) {
    w.object("Panel").set_active(false);
    // The refusal comes before the first statement of the sequence, so not even "start 1" is
    // marked.
    timer->start("after", 1);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(w.errors(), 1);
}

TEST_F(SequenceTest, AFaultEndsTheOperationAtThatStepAndIsLogged) {
    struct Case {
        std::string what;
        std::function<void()> act;
        std::vector<std::string> marks;
        std::string log;
    };
    // Each log text names where the fault arose: component, operation and object for Timer's own
    // code, or the label passed to guard().
    const std::vector<Case> cases = {
        {"missing object in a sequence",
         [&] { timer->start("faulty"); },
         {"before"},
         "Timer.faulty on \"Panel\": missing object \"Nowhere\""},
        {"index outside a list in a message",
         [&] { w.object("Panel").send("Pick", 3); },
         {"pick 3"},
         "Timer.Pick on \"Panel\": index 3 outside a list of 1"},
        {"message nobody has", [&] { w.object("Item").send("Pick", 0); }, {}, "message \"Pick\" to \"Item\": no component has it"},
        {"component the object lacks",
         [&] { w.world->guard("test", [&] { w.object("Item").need<Timer>(); }); },
         {},
         "test: object \"Item\" has no Timer component"},
        {"scene-layer component the object lacks",
         [&] { w.world->guard("test", [&] { w.object("Item").need<AudioSource>(); }); },
         {},
         "test: object \"Item\" has no AudioSource component"},
    };
    for (const Case& c : cases) {
        // Marks and log are both emptied so that no case can pass on what an earlier one left.
        marks.clear();
        w.services.log().clear();
        c.act();
        // The faulty sequence waits 0.1 s, or 6 frames, so 10 frames are enough for it to resume
        // and fail.
        w.frames(10);
        EXPECT_EQ(marks, c.marks) << c.what;
        // The last log line is added to the failure text only if there is one, since back() on an
        // empty list is undefined.
        EXPECT_TRUE(w.logged(c.log)) << c.what << ": " << (w.services.log().lines().empty() ? "" : w.services.log().lines().back().text);
    }
    // The next press starts afresh.
    marks.clear();
    w.object("Panel").send("Pick", 0);
    EXPECT_EQ(marks, (std::vector<std::string>{"pick 0", "picked 0"}));
}

TEST_F(SequenceTest, DelayedCallsAndSequencesStopWithTheirSceneButNotTheFrameOrder) {
    timer->call_later("Mark", 0.0f);  // due at once: runs in the first frame, after every-frame calls
    w.frames(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"mark at frame 1"}));
    timer->start("after", 5);
    // Index 0 is the scene already running, so a new Panel is built, but the old one's sequence
    // doesn't carry over. Its end would have fallen due after 30 frames, well within the 60.
    w.world->request_load(0);
    w.frames(60);
    EXPECT_EQ(marks.back(), "start 5");
}

}  // namespace
}  // namespace fc
