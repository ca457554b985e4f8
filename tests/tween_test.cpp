// Tweens: when they take their start value, how they replace each other, loops, completion
// calls, shakes, jumps, the per-call scale update and the Animation component.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/systems/tween_system.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "world_fixture.h"

namespace fc {
namespace {

using tween::Space;

// Counts how often it is called. Both completion calls and the "end_message" of an Animation find
// their receiver by name, so the tests need a real component whose calls they can count.
class Listener : public Component {
public:
    int done = 0;
    void Done() { ++done; }
    // The text "Done" is the name that completion calls and the scene's "end_message" use. It must
    // match them exactly, because no caller here refers to the method itself.
    static void describe(Table<Listener>& t) { t.op("Done", &Listener::Done); }
};

class TweenTest : public ::testing::Test {
protected:
    // Runs before each test, so every test gets a fresh world with nothing carried over. Listener
    // has to be registered before the world loads, since the scene below names it as a component
    // type.
    void SetUp() override {
        w.registry.add<Listener>("Listener");
        // Bob and Squash have no "play_on_start": false, so their clocks run from the first frame
        // a test steps. Still and Drain wait for play(). The Container hangs under a Canvas that
        // is itself offset, so its local and world x differ by 100.
        w.add_scene("One", R"({"objects": [
            {"name": "Canvas", "position": [100, 50, 0], "children": [{"name": "Container", "position": [2358, 0, 0]}]},
            {"name": "Box", "scale": [2, 3, 1], "components": [{"type": "Listener"}]},
            {"name": "Holder", "position": [5, 5, 0]},
            {"name": "Bob", "position": [0, 4, 0],
             "components": [{"type": "Animation", "clip": "bob", "amplitude": [0, 1, 0], "period": 2}]},
            {"name": "Still", "components": [{"type": "Animation", "clip": "spin", "amplitude": [0, 0, 90],
                                               "period": 1, "play_on_start": false}]},
            {"name": "Level", "components": [{"type": "UIImage", "fill_direction": "bottom_to_top"}]},
            {"name": "Drain", "components": [{"type": "Animation", "clip": "fill_to", "target": "Level", "to": [0.1, 0, 0],
                                               "period": 2, "play_on_start": false, "end_target": "Box", "end_message": "Done"}]},
            {"name": "Squash", "components": [{"type": "Animation", "clip": "scale_to", "to": [1, -300, 1], "period": 1,
                                                "ease": "easeInQuad"}]}]})");
        // Loads scene 0, the only one added, without stepping a frame. Frame counts in the tests
        // therefore start from zero.
        w.start();
    }
    ObjectRef ref(const std::string& name) { return w.object(name).ref(); }
    Object& box() { return w.object("Box"); }
    // Matches any part of a log line, so a test can name the telling piece of a message without
    // fixing its whole wording.
    bool logged_containing(const std::string& text) const {
        for (auto& l : w.services.log().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    test::TestWorld w;
};

// With linear easing the expected values are plain fractions of the distance: at 60 frames a
// second, frame 30 of a 1 s tween is exactly halfway.
tween::Settings linear_local(float seconds, float delay = 0) {
    return {.seconds = seconds, .delay = delay, .ease = Ease::linear, .space = Space::local};
}

// The panel's three moves, all asked for in one frame: the 1 s slide starts with the 0.1 s
// one and replaces it, the delayed one takes over from 1 s.
TEST_F(TweenTest, ContainerSlidesInThenBackOut) {
    const ObjectRef container = ref("Container");
    tween::move_to(container, {.x = 2358}, linear_local(0.1f));
    tween::move_to(container, {.x = 1500}, linear_local(1));
    tween::move_to(container, {.x = 2358}, linear_local(1, 1));
    struct Check {
        int frame;
        float x;
        int tweens;  // the 0.1 s move is gone from the first frame on
    };
    // The slide covers 2358 - 1500 = 858 units in 60 frames, 14.3 a frame, so frame 6 expects 2358
    // - 85.8 = 2272.2. The count is 2 while the delayed move waits beside the slide, 1 once the
    // slide has ended at frame 60, and 0 when the way back ends at frame 120.
    const Check checks[] = {
        {1, 2358 - 858 / 60.0f, 2}, {6, 2358 - 858 * 0.1f, 2}, {30, 1929, 2}, {60, 1500, 1}, {90, 1929, 1}, {120, 2358, 0}, {150, 2358, 0}};
    int at = 0;
    for (const Check& c : checks) {
        // frames() steps forward from the present frame, so the table's absolute frame numbers are
        // turned into differences. The rows must stay in rising order.
        w.frames(c.frame - at);
        at = c.frame;
        EXPECT_NEAR(container->local_position().x, c.x, 0.05f) << "frame " << c.frame;
        EXPECT_EQ(container->local_position().y, 0) << "frame " << c.frame;
        EXPECT_EQ(tween::count(container), c.tweens) << "frame " << c.frame;
    }
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
    struct Case {
        const char* name;
        // The three calls share one signature, so a single loop body can drive each of them
        // through the same delay and the same move.
        void (*ask)(const ObjectRef&, tween::Axes, tween::Settings);
        // "to" runs 10 to 20, "from" starts at the named 20 and runs back to 10, and "by" adds 20
        // to 10 and ends at 30. Had the start been read when asked, at 0, "to" would be at 10
        // halfway instead of 15.
        float at_start, halfway, at_end;
    };
    // The object stands at 0, is moved to 10 during the 0.5 s delay; the tweens name 20.
    const Case cases[] = {{"to", tween::move_to, 10, 15, 20}, {"from", tween::move_from, 20, 15, 10}, {"by", tween::move_by, 10, 20, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectRef holder = ref("Holder");
        // The cases share one Holder, and the one before leaves it at its own end value, so it
        // goes back to 0 first.
        holder->set_local_position({0, 5, 0});
        c.ask(holder, {.x = 20}, linear_local(1, 0.5f));
        w.frames(15);
        holder->set_local_position({10, 5, 0});
        // 15 + 14 = 29 frames, one short of the 0.5 s delay. Even "from" must not have jumped to
        // 20 yet; the next single frame ends the delay and shows the start value.
        w.frames(14);
        EXPECT_EQ(holder->local_position().x, 10) << "still waiting";
        w.frames(1);
        EXPECT_NEAR(holder->local_position().x, c.at_start, 1e-3f);
        w.frames(30);
        EXPECT_NEAR(holder->local_position().x, c.halfway, 1e-3f);
        w.frames(30);
        EXPECT_NEAR(holder->local_position().x, c.at_end, 1e-3f);
        EXPECT_EQ(holder->local_position().y, 5) << "axes not given keep their value";
        EXPECT_EQ(tween::count(holder), 0);
    }
}

// A finished tween writes its end value itself: from + (to - from) * 1 misses 2.370442 by a
// rounding step when it starts at 11.
TEST_F(TweenTest, FinishedTweensLandExactlyOnTheirEnds) {
    const ObjectRef box = ref("Box");
    box->set_position({11, -1.1111f, 0});
    tween::move_to(box, {.x = 2.370442f}, {.seconds = 0.5f, .ease = Ease::linear});
    // easeOutBack overshoots before it settles, so this also checks that the end is exact for a
    // curve that passes its target on the way.
    tween::rotate_to(box, {.z = 33.3f}, {.seconds = 0.5f, .ease = Ease::easeOutBack});
    tween::scale_to(box, {.x = 0.7f}, {.seconds = 0.2f, .ease = Ease::linear, .loop = LoopKind::pingPong, .loops = 3});
    w.frames(40);  // the ping-pong takes 0.6 s
    // These compare exactly on purpose. A tolerance would hide the rounding step the test is
    // about.
    EXPECT_EQ(box->position().x, 2.370442f);
    EXPECT_EQ(box->rotation().z, 33.3f);
    EXPECT_EQ(box->scale().x, 0.7f) << "three legs of a ping-pong end at the far end";
    EXPECT_EQ(tween::count(box), 0);
}

// Holder runs each case from 0, and the sample frames fall inside a run, on its ends and well
// after the last one, where a finished tween must hold its value.
TEST_F(TweenTest, LoopKindsRestartReturnAndCount) {
    struct Point {
        int frame;
        float x;
    };
    struct Case {
        const char* name;
        LoopKind loop;
        // Counts single runs, and a ping-pong counts each direction as one: 2 means out and back,
        // ending at 0. The -1 cases show that a ping-pong then never ends, while without a loop
        // kind there is still just one run.
        int loops;
        std::vector<Point> points;  // a 0.5 s run from 0 to 10
        int count_after;
    };
    const Case cases[] = {
        {"none", LoopKind::none, -1, {{15, 5}, {40, 10}}, 0},
        {"loop twice", LoopKind::loop, 2, {{15, 5}, {40, 10 / 3.0f}, {60, 10}, {70, 10}}, 0},
        {"ping-pong twice", LoopKind::pingPong, 2, {{15, 5}, {40, 20 / 3.0f}, {60, 0}, {70, 0}}, 0},
        {"ping-pong for ever", LoopKind::pingPong, -1, {{60, 0}, {75, 5}, {90, 10}, {600, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectRef holder = ref("Holder");
        holder->set_local_position({0, 0, 0});
        tween::move_to(holder, {.x = 10}, {.seconds = 0.5f, .ease = Ease::linear, .loop = c.loop, .loops = c.loops, .space = Space::local});
        int at = 0;
        // Frame 40 is 0.667 s, a third of the way into the second run. A restarting loop is then
        // at 10/3, and a ping-pong on its way back at 10 - 10/3 = 20/3. Frame 600 is the end of
        // the 20th leg, so it is back at 0.
        for (const Point& p : c.points) {
            w.frames(p.frame - at);
            at = p.frame;
            EXPECT_NEAR(holder->local_position().x, p.x, 1e-3f) << "frame " << p.frame;
        }
        EXPECT_EQ(tween::count(holder), c.count_after);
        // The endless ping-pong is still live here and would go on moving Holder if another case
        // followed it.
        tween::stop_all(holder);
    }
}

TEST_F(TweenTest, SpeedGivesTheDuration) {
    const ObjectRef holder = ref("Holder");
    holder->set_local_position({0, 0, 0});
    tween::move_to(holder, {.x = 30}, {.speed = 10, .ease = Ease::linear, .space = Space::local});  // 3 s
    // The duration comes from the size of the turn, not its sign: 360 / 90 = 4 s, so after 90
    // frames (1.5 s) the angle is -135.
    tween::rotate_by(holder, {.z = -360}, {.speed = 90, .ease = Ease::linear});                     // 4 s
    w.frames(90);
    EXPECT_NEAR(holder->local_position().x, 15, 1e-3f);
    EXPECT_NEAR(holder->rotation().z, -135, 1e-3f);
    // At 180 frames the 3 s move is done but the 4 s turn is not, which shows that each kind of
    // tween keeps its own time on the same object.
    w.frames(90);
    EXPECT_NEAR(holder->local_position().x, 30, 1e-3f);
    EXPECT_TRUE(tween::is_running(holder, tween::Kind::rotate));
    EXPECT_FALSE(tween::is_running(holder, tween::Kind::move));
    w.frames(60);
    EXPECT_NEAR(holder->rotation().z, -360, 1e-3f);
    EXPECT_EQ(tween::count(holder), 0);
}

TEST_F(TweenTest, IdenticalRequestIsDroppedAndADifferentOneReplaces) {
    struct Case {
        const char* name;
        float second_seconds;
        // A replacement is counted beside the old tween until it starts, so asking gives 2 and the
        // next frame brings it back to 1. An identical request adds nothing.
        int count_when_asked;
        float x_half_a_second_later;
    };
    const Case cases[] = {{"identical: keeps going", 1, 1, 10},
                          // The first still moves in the frame the second starts, to 5 + 1/6.
                          {"other duration: starts over from where the first got to", 2, 2, 6.375f}};
    // In the second case the new tween starts at 5.1667 with 4.8333 left to go in 2 s. After 30
    // frames a quarter is done: 5.1667 + 1.2083 = 6.375.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectRef holder = ref("Holder");
        holder->set_local_position({0, 0, 0});
        tween::move_to(holder, {.x = 10}, linear_local(1));
        w.frames(30);
        ASSERT_NEAR(holder->local_position().x, 5, 1e-3f);
        tween::move_to(holder, {.x = 10}, linear_local(c.second_seconds));
        EXPECT_EQ(tween::count(holder), c.count_when_asked);
        w.frames(1);
        EXPECT_EQ(tween::count(holder), 1);
        w.frames(29);
        EXPECT_NEAR(holder->local_position().x, c.x_half_a_second_later, 1e-3f);
        tween::stop_all(holder);
    }
}

TEST_F(TweenTest, CompletionCallsReachTheirTargetsOnceAndFaultsAreContained) {
    Listener& listener = box().need<Listener>();
    int callbacks = 0;
    // The four tweens cover the ways to give a completion call: a component with a method name, an
    // object with a method name, and a callable. Their different lengths separate the calls in
    // time.
    tween::move_to(ref("Holder"), {.x = 1}, {.seconds = 0.2f, .on_complete = {listener, "Done"}});
    tween::scale_to(ref("Holder"), {2, 2, 2}, {.seconds = 0.3f, .on_complete = {ref("Box"), "Done"}});
    tween::rotate_to(ref("Holder"), {.z = 90}, {.seconds = 0.1f, .on_complete = [] { find("Nowhere")->set_active(false); }});
    tween::move_to(ref("Container"), {.y = 1}, {.seconds = 0.1f, .on_complete = [&] { ++callbacks; }});
    // Six frames are 0.1 s, enough for the two shortest tweens only. The failing call and the
    // counting one fall due in the same frame, while both "Done" calls are still to come.
    w.frames(6);
    EXPECT_TRUE(logged_containing("tween completion on \"Holder\": missing object \"Nowhere\""));
    EXPECT_EQ(w.errors(), 1);
    EXPECT_EQ(callbacks, 1) << "a fault in one completion call leaves the others alone";
    EXPECT_EQ(listener.done, 0);
    w.frames(60);
    EXPECT_EQ(listener.done, 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, TweensGoOnWhileInactiveAndEndSilentlyWithTheirObject) {
    const ObjectRef holder = ref("Holder");
    holder->set_local_position({0, 0, 0});
    int holder_done = 0, box_done = 0;
    tween::move_to(holder, {.x = 10}, {.seconds = 0.5f, .ease = Ease::linear, .on_complete = [&] { ++holder_done; }});
    tween::move_to(ref("Box"), {.x = 10}, {.seconds = 0.5f, .on_complete = [&] { ++box_done; }});
    holder->set_active(false);
    w.frames(15);
    EXPECT_NEAR(holder->position().x, 5, 1e-3f);
    // Box goes at 0.25 s, halfway through its 0.5 s tween, so its completion call must never come,
    // even though the frames below run past the time it was due.
    destroy(ref("Box"));
    w.frames(30);
    EXPECT_EQ(holder->position().x, 10);
    EXPECT_EQ(holder_done, 1);
    EXPECT_EQ(box_done, 0);
    // Counts over the whole tween system, so a tween left behind by the destroyed Box would show
    // up here.
    EXPECT_EQ(w.systems->tweens.live(), 0);
    EXPECT_EQ(w.errors(), 0);
}

TEST_F(TweenTest, ShakeEndsAtTheScaleItStartedFromEvenWhenCutShort) {
    const Vec3 rest{2, 3, 1};
    const ObjectRef boxref = ref("Box");
    tween::shake_scale(boxref, {0.2f, 0.2f, 0}, {.seconds = 0.5f, .delay = 0.2f, .ease = Ease::easeInBounce});
    float widest = 0;
    // 0.2 s of delay and 0.5 s of shaking take 42 frames, so 45 also cover the return to rest.
    for (int i = 0; i < 45; ++i) {
        w.frames(1);
        widest = std::max(widest, std::abs(boxref->scale().x - rest.x));
        EXPECT_EQ(boxref->scale().z, rest.z);
        EXPECT_LE(std::abs(boxref->scale().y - rest.y), 0.2f + 1e-5f);
    }
    // Without this check a shake that did nothing would pass, since all the other checks only
    // limit the movement.
    EXPECT_GT(widest, 0.05f) << "it did shake";
    EXPECT_EQ(boxref->scale(), rest);

    tween::shake_scale(boxref, {0.3f, 0, 0}, {.seconds = 1});
    // Seven frames in, the first shake has moved the scale off its rest. If the second took that
    // value as its own start, it would end there and not at (2, 3, 1).
    w.frames(7);
    tween::shake_scale(boxref, {0.1f, 0, 0}, {.seconds = 0.2f});
    w.frames(20);
    EXPECT_EQ(boxref->scale(), rest);
}

TEST_F(TweenTest, ScaleUpdateApproachesThenSettlesOnTheTarget) {
    const ObjectRef boxref = ref("Box");
    boxref->set_scale({1, 1, 1});
    w.frames(1);
    // Takes effect within the call, as the checks follow with no frame between. One call covers
    // only part of the way, so the caller has to repeat it each frame.
    tween::scale_update(boxref, {.x = 1.5f, .y = 2});
    EXPECT_GT(boxref->scale().x, 1);
    EXPECT_LT(boxref->scale().x, 1.5f);
    EXPECT_GT(boxref->scale().y, 1);
    EXPECT_LT(boxref->scale().y, 2);
    EXPECT_EQ(boxref->scale().z, 1);
    for (int i = 0; i < 300; ++i) {
        w.frames(1);
        tween::scale_update(boxref, {.x = 1.5f, .y = 2});
    }
    // The match is exact, so the approach has to end on the target itself and not just keep
    // getting nearer. z was not named and stays 1.
    EXPECT_EQ(boxref->scale(), (Vec3{1.5f, 2, 1}));
}

// As when a copied glass is put under its holder after its jump was asked for: the jump
// starts from where the copy stands relative to the holder.
TEST_F(TweenTest, JumpLandsOnThePointAndCallsBackOnce) {
    const ObjectRef glass = ref("Box");
    glass->set_local_position({0, 0, 0});
    int landed = 0;
    tween::jump_to(glass, {0, -2.22f, 0},
                   {.height = 0.4f, .jumps = 1, .seconds = 0.6f, .ease = Ease::linear, .on_complete = [&] { ++landed; }});
    // Holder stands at (5, 5), so keeping its place in the world gives the glass a local position
    // of (-5, -5). No frame has run since the jump was asked for, so that is where it starts.
    glass->set_parent(ref("Holder"), true);
    w.frames(18);
    EXPECT_NEAR(glass->local_position().x, -2.5f, 1e-3f);
    // Halfway in time x is -2.5, and y is the middle of the straight line, -3.61, plus the full
    // height of 0.4, which gives -3.21.
    EXPECT_NEAR(glass->local_position().y, (-5 - 2.22f) / 2 + 0.4f, 1e-3f);
    EXPECT_EQ(landed, 0);
    w.frames(18);
    EXPECT_EQ(glass->local_position(), (Vec3{0, -2.22f, 0}));
    EXPECT_EQ(landed, 1);
    w.frames(30);
    EXPECT_EQ(landed, 1);
}

TEST_F(TweenTest, AnimationPausesInPlaceAndGoesOnFromThere) {
    Object& bob = w.object("Bob");
    auto& anim = bob.need<Animation>();
    // Works out the height from the animation's own clock, with amplitude 1 and period 2 around
    // the start height 4. This ties the pose to the clock and not to the frames stepped: clock 0.5
    // gives 5, the top.
    auto expected_y = [&] { return 4 + std::sin(2 * std::numbers::pi_v<float> * anim.clock() / 2); };
    w.frames(30);
    ASSERT_TRUE(anim.is_playing());
    EXPECT_NEAR(anim.clock(), 0.5f, 1e-4f);
    EXPECT_NEAR(bob.local_position().y, expected_y(), 1e-4f);
    anim.pause();
    const float y = bob.local_position().y, clock = anim.clock();
    w.frames(45);
    EXPECT_EQ(bob.local_position().y, y);
    EXPECT_EQ(anim.clock(), clock);
    anim.play();
    w.frames(1);
    // The clock moves on by one frame only. The 45 frames spent paused must not be added, or Bob
    // would jump on resuming.
    EXPECT_NEAR(anim.clock(), clock + 1 / 60.0f, 1e-5f);
    EXPECT_NEAR(bob.local_position().y, expected_y(), 1e-4f);
    EXPECT_LT(std::abs(bob.local_position().y - y), 0.01f) << "no jump on resuming";
    w.frames(44);
    // 30 frames before the pause and 1 + 44 after it make 75 played frames, 1.25 s.
    EXPECT_NEAR(anim.clock(), 1.25f, 1e-4f);
    EXPECT_NEAR(bob.local_position().y, expected_y(), 1e-4f);
}

TEST_F(TweenTest, AnimationSetNotToPlayOnStartWaitsForPlay) {
    Object& still = w.object("Still");
    auto& anim = still.need<Animation>();
    w.frames(10);
    EXPECT_FALSE(anim.is_playing());
    EXPECT_EQ(still.rotation().z, 0);
    anim.play();
    w.frames(30);
    // 30 frames are half of the 1 s period, so half of the 90 degrees. Had the 10 waiting frames
    // counted too, it would be 60.
    EXPECT_NEAR(still.rotation().z, 45, 1e-3f);
}

// The drink going down while it is held: from the fill it had at the first play, paused in
// place, and the end message sent once on arrival.
TEST_F(TweenTest, OneWayFillStartsWhereItStoodPausesAndArrivesOnce) {
    auto& level = w.object("Level").need<UIImage>();
    auto& drain = w.object("Drain").need<Animation>();
    // Set after the scene has loaded and before play(), so the drain must read its start value at
    // play and not at load.
    level.set_fill(0.6f);
    w.frames(10);
    EXPECT_EQ(level.fill(), 0.6f) << "waits for play";
    drain.play();
    w.frames(60);
    EXPECT_NEAR(level.fill(), 0.6f - 0.5f * 0.5f, 1e-4f);
    drain.pause();
    w.frames(90);
    EXPECT_NEAR(level.fill(), 0.35f, 1e-4f);
    drain.play();
    // 60 + 59 = 119 played frames, one short of the 2 s period. The fill is still just above 0.1
    // and the end message must not have been sent.
    w.frames(59);
    EXPECT_NEAR(level.fill(), 0.6f - 0.5f * (119 / 120.0f), 1e-4f);
    EXPECT_EQ(w.object("Box").need<Listener>().done, 0);
    w.frames(1);
    EXPECT_NEAR(level.fill(), 0.1f, 1e-5f);
    EXPECT_TRUE(drain.arrived());
    w.frames(60);
    EXPECT_NEAR(level.fill(), 0.1f, 1e-5f);
    // The clock stops at the period, although 60 more frames have run since the arrival.
    EXPECT_NEAR(drain.clock(), 2.0f, 1e-4f);
    EXPECT_EQ(w.object("Box").need<Listener>().done, 1);
    // Played again once empty, it stays empty and says nothing more.
    drain.pause();
    drain.play();
    w.frames(30);
    EXPECT_NEAR(level.fill(), 0.1f, 1e-5f);
    EXPECT_EQ(w.object("Box").need<Listener>().done, 1);
}

TEST_F(TweenTest, OneWayScaleFollowsItsCurveToTheEnd) {
    Object& squash = w.object("Squash");
    w.frames(30);
    // The way from 1 to -300 is -301, and easeInQuad at half time gives 0.5 * 0.5 = 0.25, so y is
    // 1 - 75.25 = -74.25.
    EXPECT_NEAR(squash.scale().y, 1 + (-301) * 0.25f, 1e-3f);
    EXPECT_EQ(squash.scale().x, 1);
    w.frames(40);
    EXPECT_EQ(squash.scale().y, -300);
}

// A one-way fill aimed at an object without a UI image logs the fault each frame it plays and
// leaves the rest of the frame alone.
TEST_F(TweenTest, OneWayFillWithoutAPictureIsLogged) {
    auto& drain = w.object("Drain").need<Animation>();
    // Holder has no UIImage. The target is swapped before play(), so each played frame meets the
    // fault, and two frames must give exactly two errors.
    drain.target = w.object("Holder").ref();
    drain.play();
    w.frames(2);
    EXPECT_TRUE(logged_containing("Animation.animation on \"Drain\""));
    EXPECT_EQ(w.errors(), 2);
    EXPECT_NE(w.object("Bob").local_position().y, 4) << "the other animations still ran";
}

}  // namespace
}  // namespace fc
