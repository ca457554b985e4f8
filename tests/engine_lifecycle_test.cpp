// The frame order and the component lifecycle: where the subtle faults live.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/scenes.h"
#include "world_fixture.h"

namespace fc {
namespace {

// The tests run a world a set number of frames at a time and compare the exact order of the
// strings its components append to this shared log. Recorder logs its own lifecycle calls and, in
// its first every-frame call, carries out the orders its scene gave it: copy, destroy, wake or
// load. Sleeper makes another object inactive from within a frame. Scenes are JSON text whose
// component fields are bound by describe(), so types have to be registered before a world starts.
// Calling take() between steps leaves only the calls made since then.
std::vector<std::string> events;

class Recorder : public Component {
public:
    std::string label;
    Template spawn;     // copied in its first every-frame call when set
    ObjectRef victim;   // destroyed in its first every-frame call when set
    ObjectRef wake;     // activated in its first every-frame call when set
    std::string load;   // scene asked for in its first every-frame call when set
    bool keep = false;  // kept across loads from its first frame
    // Counts every-frame calls, so that the orders above are carried out once and not again in
    // later frames.
    int frames_seen = 0;

    void created() override { events.push_back(label + ":created"); }
    void on_enabled() override { events.push_back(label + ":enabled"); }
    void on_disabled() override { events.push_back(label + ":disabled"); }
    void first_frame() override {
        events.push_back(label + ":first");
        // Acts before any every-frame call, so an object is already kept when a load asked for in
        // the same frame takes place.
        if (keep) self().keep_across_loads();
    }
    void scene_loading() override {
        // Both the index and the search are evaluated during the call, so the entry records how
        // far the load has got: the index has moved on, while "N" must not be found yet.
        events.push_back(label + ":loading " + std::to_string(current_scene_index()) + (find("N") ? " N found" : ""));
    }
    void every_frame() override {
        events.push_back(label + ":frame");
        // The old value is tested: the first call sees 0 and goes on, later calls log their frame
        // and leave.
        if (frames_seen++ > 0) return;
        if (!spawn.empty()) copy(spawn, Vec3{1, 2, 3});
        if (victim) {
            destroy(victim);
            // Read straight after destroy() to show that the child still counts until the frame is
            // over.
            events.push_back(label + ":children=" + std::to_string(self().child_count()));
        }
        if (wake) wake->set_active(true);
        if (!load.empty()) load_scene(load);
    }

    // The names here are the keys used in the scene text. A field the scene leaves out keeps its
    // default, which the tests in every_frame() treat as nothing to do.
    static void describe(Table<Recorder>& t) {
        t.field("label", &Recorder::label)
            .field("spawn", &Recorder::spawn)
            .field("victim", &Recorder::victim)
            .field("wake", &Recorder::wake)
            .field("load", &Recorder::load)
            .field("keep", &Recorder::keep);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log outlives each fixture, so entries from an earlier test would otherwise head this
        // one.
        events.clear();
        w.registry.add<Recorder>("Recorder");
    }
    // Hands over the entries and leaves the log empty in one step; a bare call simply discards
    // what start-up logged.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    test::TestWorld w;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, LoadRaisesCreatedForAllThenFirstFrameBeforeAnyEveryFrame) {
    w.add_scene("One", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A", "wake": "Hidden"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "label": "H"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "B"}]}]})");
    w.start();
    // Every created call comes before the first enabled call. "Hidden" is inactive and logs
    // nothing yet.
    EXPECT_EQ(take(), (Events{"A:created", "B:created", "A:enabled", "B:enabled"}));
    // A wakes "Hidden" during its every-frame call: created and enabled at once, first frame
    // only in the next frame, before its first every-frame call.
    w.frames(1);
    // H's two calls sit between A's and B's frames because set_active() raises them before it
    // returns to A.
    EXPECT_EQ(take(), (Events{"A:first", "B:first", "A:frame", "H:created", "H:enabled", "B:frame"}));
    w.frames(1);
    // H runs between A and B, following its place in the scene and not the moment it woke.
    EXPECT_EQ(take(), (Events{"H:first", "A:frame", "H:frame", "B:frame"}));
}

// Puts an object to sleep, or moves it under a sleeping parent, in its every-frame calls.
class Sleeper : public Component {
public:
    ObjectRef target, under;
    void every_frame() override {
        events.push_back("S:frame");
        // With no "under" given the target is deactivated directly; otherwise it keeps its own
        // setting and only gains an inactive parent.
        if (under)
            target->set_parent(under, true);
        else
            target->set_active(false);
    }
    static void describe(Table<Sleeper>& t) { t.field("target", &Sleeper::target).field("under", &Sleeper::under); }
};

TEST_F(LifecycleTest, AnObjectPutToSleepEarlierInTheFrameGetsNoEveryFrameCall) {
    w.registry.add<Sleeper>("Sleeper");
    struct Case {
        const char* how;
        const char* sleeper;
    } cases[] = {
        {"deactivated", R"({"type": "Sleeper", "target": "B"})"},
        {"moved under an inactive parent", R"({"type": "Sleeper", "target": "B", "under": "Off"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        test::TestWorld world;
        world.registry.add<Recorder>("Recorder");
        world.registry.add<Sleeper>("Sleeper");
        // A has to stand before B, since every-frame calls follow scene order; the other way round
        // B would have had its turn before the Sleeper acted.
        world.add_scene("One", std::string(R"({"objects": [{"name": "A", "components": [)") + c.sleeper + R"(]},
            {"name": "Off", "active": false},
            {"name": "B", "components": [{"type": "Recorder", "label": "B"}]}]})");
        world.start();
        // Drops the created and enabled entries, so the expectation covers one frame only.
        take();
        world.frames(1);
        // First-frame calls all come before every-frame calls, so B had its first frame.
        EXPECT_EQ(take(), (Events{"B:first", "S:frame", "B:disabled"})) << "B went to sleep before its every-frame turn";
    }
}

TEST(ComponentTypes, OnlyClassesWithFrameWorkAreVisitedEachFrame) {
    struct None : Component {
        static void describe(Table<None>&) {}
    };
    // Overriding first_frame() alone is enough, because that call is made as part of a frame too.
    struct First : Component {
        void first_frame() override {}
        static void describe(Table<First>&) {}
    };
    struct Every : Component {
        void every_frame() override {}
        static void describe(Table<Every>&) {}
    };
    // Overrides nothing itself: the hook comes from Every, so the check has to see inherited
    // overrides as well.
    struct Inherits : Every {
        static void describe(Table<Inherits>&) {}
    };
    EXPECT_FALSE(component_type<None>("None").per_frame);
    EXPECT_TRUE(component_type<First>("First").per_frame);
    EXPECT_TRUE(component_type<Every>("Every").per_frame);
    EXPECT_TRUE(component_type<Inherits>("Inherits").per_frame);
}

TEST_F(LifecycleTest, CopyIsCreatedAtOnceAndHasItsFirstFrameBeforeItsFirstEveryFrame) {
    w.add_scene("One", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "A", "spawn": "Copy"}]}],
        "templates": [{"name": "Copy", "position": [9, 9, 9], "rotation": [0, 0, 45], "components": [{"type": "Recorder", "label": "C"}]}]})");
    w.start();
    take();
    w.frames(1);
    // The copy is created and enabled inside A's call, but gets neither a first-frame nor an
    // every-frame call until the next frame.
    EXPECT_EQ(take(), (Events{"A:first", "A:frame", "C:created", "C:enabled"}));
    w.frames(1);
    EXPECT_EQ(take(), (Events{"C:first", "A:frame", "C:frame"}));
    Object& c = w.object("Copy");
    // The point given to copy() replaces the template's own position of 9, 9, 9.
    EXPECT_EQ(c.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(c.rotation(), (Vec3{0, 0, 0}));  // copied at a point: no rotation
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    w.add_scene("One", R"({"objects": [
        {"name": "Parent", "components": [{"type": "Recorder", "label": "P", "victim": "Kid"}],
         "children": [{"name": "Kid", "components": [{"type": "Recorder", "label": "K"}]}]}]})");
    w.start();
    take();
    w.frames(1);
    // The child still runs in the frame it was destroyed in, and the count stays constant.
    EXPECT_EQ(take(), (Events{"P:first", "K:first", "P:frame", "P:children=1", "K:frame", "K:disabled"}));
    // Once the frame is over the removal is done: the child can't be found and the count of 1
    // logged during the frame has dropped to 0.
    EXPECT_FALSE(w.world->find("Kid"));
    EXPECT_EQ(w.object("Parent").child_count(), 0);
}

TEST_F(LifecycleTest, LoadAskedDuringAFrameHappensAtItsEndAndKeepsKeptObjects) {
    w.add_scene("One", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A", "load": "TWO"}]},
        {"name": "Keeper", "components": [{"type": "Glass_Controller"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "B"}]}]})");
    w.add_scene("Two", R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "label": "N"}]}]})");
    w.start();
    take();
    w.frames(1);
    // Indices follow the order in which scenes were added: "One" is 0 and "Two" is 1, found here
    // although A asked for "TWO".
    EXPECT_EQ(w.world->current_index(), 1);
    // B still gets its frame after A's request. The old objects are then disabled before N is
    // created, and N waits a frame for its first call.
    EXPECT_EQ(take(), (Events{"A:first", "B:first", "A:frame", "B:frame", "A:disabled", "B:disabled", "N:created", "N:enabled"}));
    EXPECT_TRUE(w.world->find("Keeper"));  // kept across the load by Glass_Controller
    EXPECT_FALSE(w.world->find("A"));
    w.frames(1);
    EXPECT_EQ(take(), (Events{"N:first", "N:frame"}));
}

// A kept object hears of each load once the next scene is current and before it is built,
// hidden or not; the objects of the scene that goes hear nothing.
TEST_F(LifecycleTest, KeptObjectsHearOfALoadBeforeTheNewSceneIsBuilt) {
    w.add_scene("One", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "A", "load": "Two"}]},
        {"name": "K", "components": [{"type": "Recorder", "label": "K", "keep": true}]}]})");
    w.add_scene("Two", R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "label": "N"}]}]})");
    w.start();
    take();
    w.frames(1);
    // "K:loading 1" carries no " N found", which places it after the index change and before the
    // build.
    EXPECT_EQ(take(), (Events{"A:first", "K:first", "A:frame", "K:frame", "A:disabled", "K:loading 1", "N:created", "N:enabled"}));
    w.object("K").set_active(false);
    take();
    // Asked for between frames, the reload of the current scene still waits for the end of the
    // next one, so the old N gets a full frame first.
    w.world->request_load(1);
    w.frames(1);
    EXPECT_EQ(take(), (Events{"N:first", "N:frame", "N:disabled", "K:loading 1", "N:created", "N:enabled"}));
}

TEST_F(LifecycleTest, SceneNamesMatchWithoutLetterCaseAndUnknownNamesAreFaults) {
    w.add_scene("Splash", R"({})");
    w.add_scene("Main_Menu", R"({})");
    w.start();
    for (const char* name : {"Main_Menu", "main_menu", "MAIN_MENU"}) {
        // Goes back to "Splash" at once, so that each spelling has to bring about the change to
        // index 1 by itself.
        w.world->load_now(0);
        w.world->guard("test", [&] { load_scene(name); });
        w.frames(1);
        EXPECT_EQ(w.world->current_index(), 1) << name;
    }
    // guard() returns false when the action faults, and its label "test" leads the logged text.
    EXPECT_FALSE(w.world->guard("test", [] { load_scene("Nowhere"); }));
    EXPECT_TRUE(w.logged("test: no scene named \"Nowhere\" in the build list"));
    // Only indices 0 and 1 exist here.
    EXPECT_FALSE(w.world->guard("test", [] { load_scene(7); }));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjectsInTreeOrder) {
    w.add_scene("One", R"({"objects": [
        {"name": "Panel", "active": false, "children": [{"name": "Twin"}]},
        {"name": "Box", "children": [{"name": "Twin", "tag": "second"}]}]})");
    w.start();
    EXPECT_FALSE(w.world->find("Panel"));
    // The first "Twin" in tree order is skipped because its parent is inactive, though it isn't
    // marked inactive itself.
    EXPECT_EQ(w.world->find("Twin")->tag(), "second");
    EXPECT_FALSE(w.world->find("twin"));  // object names are exact
}

TEST_F(LifecycleTest, WorldTransformsFollowParentsAndReparenting) {
    w.add_scene("One", R"({"objects": [
        {"name": "P", "position": [10, 0, 0], "scale": [2, 2, 1], "rotation": [0, 0, 90],
         "children": [{"name": "C", "position": [1, 0, 0]}]}]})");
    w.start();
    Object& c = w.object("C");
    // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's 10, giving (10, 2).
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    c.set_position({0, 0, 0});
    EXPECT_NEAR(c.position().x, 0, 1e-4);
    c.set_parent({}, true);
    EXPECT_NEAR(c.position().x, 0, 1e-4);
    // Without a parent C becomes a root and joins the end of the list, after P.
    EXPECT_EQ(c.sibling_index(), 1);
    c.set_first_sibling();
    EXPECT_EQ(w.world->roots().front(), c.id());
}

}  // namespace
}  // namespace fc
