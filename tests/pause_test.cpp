// The pause panel: the generic opening and closing with the step controls it finds by name,
// the ads object's 3 s, the panel's sound, leave and store buttons, its lock, and the dim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/ads_ids.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "ui/panel_dim.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Stand-ins for the play steps, with the fields the generic panel reads by name.
template <int N>
struct FakeStep : Component {
    // Every FakeStep has all four fields whatever its number, so a scene fills in just those its
    // case needs. The number only makes the types distinct, which lets each be registered under
    // its own step name.
    ObjectRef Canvas1, canvas, canvas2;
    List<ObjectRef> can;
    static void describe(Table<FakeStep>& t) {
        // These strings are both the keys of the scene text and the names the panel looks up, so
        // they must match the real steps letter for letter.
        t.field("Canvas1", &FakeStep::Canvas1)
            .field("can", &FakeStep::can)
            .field("canvas", &FakeStep::canvas)
            .field("canvas2", &FakeStep::canvas2);
    }
};

// The panel objects, with `extra` objects put between the camera and the panel.
std::string panel_scene(const std::string& extra) {
    // The extra text is spliced in between two items of the array, so it must be empty or end with
    // a comma. Objects given there come before the panel's canvas in the tree, and the dim test
    // needs this to have its button lie under the panel.
    return R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "Camera"}]},
        {"name": "Menu1", "components": [{"type": "Paused_Menu1", "ads_caller": "Ads"}]},
        {"name": "Ads", "active": false},
        {"name": "C1"}, {"name": "C2"}, {"name": "C3"}, {"name": "C4"}, {"name": "C5"},)" +
           extra + R"(
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Paused_Menu", "position": [1800, 960], "components": [{"type": "Collider2D", "size": [200, 200]}, {"type": "SpriteButton"}]},
          {"name": "Panel", "components": [{"type": "Paused_Menu", "soundOn": "On", "soundOff": "Off", "Buttons": ["Lock_All", "Off", "Lock_None"]}], "children": [
            {"name": "Dim", "position": [960, 540], "components": [{"type": "UIImage"}, {"type": "Collider2D", "size": [1920, 1080]},
              {"type": "PanelDim", "board": "P_Bg", "resume": "P_Resume_X", "opacity": 0.6}]},
            {"name": "P_Bg", "position": [960, 540], "scale": [0, 0, 0], "children": [
              {"name": "P_Resume_X", "position": [300, 200], "components": [{"type": "Collider2D", "size": [200, 200]}, {"type": "SpriteButton", "enabled": false}]},
              {"name": "On"}, {"name": "Off", "components": [{"type": "SpriteButton"}]},
              {"name": "Lock_All", "position": [-300, -200], "components": [{"type": "Collider2D"}, {"type": "UIButton"}, {"type": "BoxCollider"}, {"type": "SpriteButton"}]},
              {"name": "Lock_None"}]}]}]}
    ]})";
}

// Holds the world and the shared questions of the pause tests. Nothing is built until a test calls
// start(), which leaves time to choose the extra objects and the volume.
class PauseTest : public ::testing::Test {
protected:
    PauseTest() {
        w.registry.add<FakeStep<1>>("Scene1");
        w.registry.add<FakeStep<3>>("Scene3");
        w.registry.add<FakeStep<4>>("Scene4");
    }
    // The order of the scenes fixes their indices: Zero is 0, Main_Menu is 1 and Play is 2, the
    // numbers the leaving tests compare with. The volume is set before Play is loaded, because the
    // panel chooses its sound button from the volume it finds when it starts.
    void start(const std::string& extra = "", float volume = 1) {
        w.add_scene("Zero", R"({"objects": []})");
        w.add_scene("Main_Menu", R"({"objects": []})");
        w.add_scene("Play", panel_scene(extra));
        w.build();
        audio::set_volume(volume);
        w.world->load_now(2);
        w.frames(1);
    }
    void seconds(float s) { w.frames(static_cast<int>(s * 60 + 0.5f)); }
    // The lookup by name passes over objects that are switched off, so false means either inactive
    // or no longer there.
    bool active(const std::string& name) { return w.world->find(name).get() != nullptr; }
    bool button(const std::string& name) { return w.object(name).need<SpriteButton>().enabled; }
    test::TestWorld w;
};

// One step arrangement and its outcome. The label becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct StepCase {
    const char* label;
    std::string steps;                // step objects of the scene
    std::vector<std::string> hidden;  // what the opening hides
};

class GenericPause : public PauseTest, public ::testing::WithParamInterface<StepCase> {};

// A step counts only if it is active and the object called by the step's name also carries the
// component of that name; otherwise the opening passes over it without an error. Of a five-entry
// "can" only the first three are hidden: C2 to C4 go while C5 and C1 stay. Scene4 gives up canvas
// and canvas2 but not its Canvas1.
TEST_P(GenericPause, HidesTheListedControlsAndShowsThemAgainAtOnce) {
    const StepCase& k = GetParam();
    start(k.steps);
    w.object("Menu1").send("Paused_Fun");
    EXPECT_FALSE(button("Paused_Menu"));
    EXPECT_TRUE(button("P_Resume_X"));
    EXPECT_TRUE(active("Ads"));
    // All five controls are checked, not just the listed ones, so hiding one too many fails as
    // well.
    for (const char* name : {"C1", "C2", "C3", "C4", "C5"}) {
        const bool hidden = std::find(k.hidden.begin(), k.hidden.end(), name) != k.hidden.end();
        EXPECT_EQ(active(name), !hidden) << name;
    }
    // Buttons, ads object and controls were checked without running a frame, so they must change
    // inside the call. Only the board's growth takes time, and 33 frames are enough for it to
    // finish.
    seconds(0.55f);
    EXPECT_EQ(w.object("P_Bg").scale(), (Vec3{1.2f, 1.5f, 1}));

    w.object("Menu1").send("Resume_Fun");
    // No frame has run since the closing was asked for: the controls return at once and do not
    // wait for the board to shrink.
    for (const char* name : {"C1", "C2", "C3", "C4", "C5"}) EXPECT_TRUE(active(name)) << name;
    EXPECT_TRUE(button("Paused_Menu"));
    EXPECT_FALSE(button("P_Resume_X"));
    seconds(0.55f);
    EXPECT_EQ(w.object("P_Bg").scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(w.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GenericPause,
    ::testing::Values(
        StepCase{"none", "", {}}, StepCase{"glass", R"({"name": "Scene1", "components": [{"type": "Scene1", "Canvas1": "C1"}]},)", {"C1"}},
        StepCase{"filling_first_three_of_five",
                 R"({"name": "Scene3", "components": [{"type": "Scene3", "can": ["C2", "C3", "C4", "C5", "C1"]}]},)",
                 {"C2", "C3", "C4"}},
        StepCase{"decoration",
                 R"({"name": "Scene4", "components": [{"type": "Scene4", "canvas": "C4", "canvas2": "C5", "Canvas1": "C1"}]},)",
                 {"C4", "C5"}},
        StepCase{"inactive_step_passed_over",
                 R"({"name": "Scene1", "active": false, "components": [{"type": "Scene1", "Canvas1": "C1"}]},)",
                 {}},
        StepCase{"object_without_its_step", R"({"name": "Scene3", "components": [{"type": "Scene1", "Canvas1": "C1"}]},)", {}},
        StepCase{
            "two_steps",
            R"({"name": "Scene1", "components": [{"type": "Scene1", "Canvas1": "C1"}]}, {"name": "Scene4", "components": [{"type": "Scene4", "canvas": "C2", "canvas2": "C3"}]},)",
            {"C1", "C2", "C3"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The real steps carry the fields under the names and kinds the generic panel reads; steps
// that are not part of the build yet are passed over.
TEST(PauseStepFields, RealStepsHaveTheFieldsThePanelReads) {
    engine::Registry r;
    register_game_components(r);
    const struct {
        const char* step;
        const char* field;
        const FieldKind* kind;
    } expected[] = {{"Scene1", "Canvas1", &field_kind<ObjectRef>()},
                    {"Scene2", "Canvas1", &field_kind<ObjectRef>()},
                    {"Scene3", "can", &field_kind<List<ObjectRef>>()},
                    {"Scene4", "canvas", &field_kind<ObjectRef>()},
                    {"Scene4", "canvas2", &field_kind<ObjectRef>()}};
    // Entries whose step is not registered are skipped below, so with an empty registry the loop
    // would pass without checking a thing. At least Scene1 has to be there.
    ASSERT_NE(r.find("Scene1"), nullptr);
    for (const auto& e : expected) {
        const ComponentType* type = r.find(e.step);
        if (!type) continue;
        const FieldSlot* slot = type->table.field(e.field);
        ASSERT_NE(slot, nullptr) << e.step << "." << e.field;
        // Kinds are compared by address: field_kind returns a reference to the descriptor of a
        // type, so the same pointer means the same kind.
        EXPECT_EQ(slot->kind, e.kind) << e.step << "." << e.field;
    }
}

TEST_F(PauseTest, FillingStepWithFewerThanThreeControlsStopsTheOpeningThere) {
    start(R"({"name": "Scene3", "components": [{"type": "Scene3", "can": ["C1", "C2"]}]},)");
    w.object("Menu1").send("Paused_Fun");
    EXPECT_FALSE(active("C1"));
    EXPECT_FALSE(active("C2"));
    EXPECT_FALSE(active("Ads"));  // the step after the hiding was not reached
    // Reaching for a third entry in a list of two gives one error and ends the opening there. The
    // two controls already hidden stay hidden, as nothing is rolled back.
    EXPECT_EQ(w.errors(), 1);
}

// Each opening starts its own 3 s; the first one to end switches the object off, however
// recent the last opening was.
TEST_F(PauseTest, EveryOpeningSwitchesTheAdsObjectOffAfterItsOwnThreeSeconds) {
    start();
    // The openings come at 0, 2 and 4 s, so their ends fall at 3, 5 and 7 s. The checks sit just
    // around these: on at 2.95 s, off at 3.05 s, on at 4.9 s and off at 5.1 s.
    Object& menu = w.object("Menu1");
    menu.send("Paused_Fun");
    seconds(1);
    menu.send("Resume_Fun");
    seconds(1);
    menu.send("Paused_Fun");  // at 2 s
    seconds(0.95f);
    EXPECT_TRUE(active("Ads"));
    seconds(0.1f);
    EXPECT_FALSE(active("Ads"));  // the first opening's 3 s are over
    seconds(0.95f);
    menu.send("Paused_Fun");  // at 4 s
    EXPECT_TRUE(active("Ads"));
    seconds(0.9f);
    EXPECT_TRUE(active("Ads"));
    seconds(0.2f);
    EXPECT_FALSE(active("Ads"));  // the second opening's, 1 s after the third
    // At 7.1 s the third opening's time is over too; it finds the object already off and leaves it
    // so.
    seconds(2);
    EXPECT_FALSE(active("Ads"));
}

TEST_F(PauseTest, GenericHomeDropsTheDecorationHolderAndGoesToTheMenuAfterASecond) {
    start(R"({"name": "Canvas2"},)");
    w.object("Menu1").send("Home_Fun");
    w.frames(1);
    EXPECT_FALSE(active("Canvas2"));
    // With the frame before it this makes 55 frames, still short of the full second; the 6 that
    // follow bring it to 61 and past the change of scene.
    seconds(0.9f);
    EXPECT_EQ(w.world->current_index(), 2);
    seconds(0.1f);
    EXPECT_EQ(w.world->current_name(), "Main_Menu");
}

TEST_F(PauseTest, GenericRestartLogsAndReloadsAfterASecond) {
    start();
    // Serves as a marker. The reloaded scene has the same index as before, so only C1 being active
    // again shows that it was really rebuilt.
    w.object("C1").set_active(false);
    w.object("Menu1").send("Restart_Fun");
    EXPECT_TRUE(w.logged("Reload the Current Scene "));
    seconds(0.9f);
    EXPECT_FALSE(active("C1"));
    seconds(0.1f);
    EXPECT_EQ(w.world->current_index(), 2);
    EXPECT_TRUE(active("C1"));  // built afresh
}

struct SoundCase {
    float volume_at_start;
    bool on_shown_at_start;
};

class PanelSound : public PauseTest, public ::testing::WithParamInterface<SoundCase> {};

// The button on display is the one that leads to the other state: "On" while the sound is off,
// "Off" while it is on. No frame runs between a message and its checks, so the switch has to be
// complete when send returns.
TEST_P(PanelSound, ShowsTheButtonForTheOtherStateAndSwitchesAtOnce) {
    start("", GetParam().volume_at_start);
    EXPECT_EQ(active("On"), GetParam().on_shown_at_start);
    EXPECT_NE(active("Off"), GetParam().on_shown_at_start);

    w.object("Panel").send("Disable_sounds");
    EXPECT_EQ(audio::volume(), 0);
    // The choice is also written to the settings under "sounds", as 0 or 1, beside the volume
    // itself.
    EXPECT_EQ(w.services.settings().read_int("sounds"), 0);
    EXPECT_TRUE(active("On"));
    EXPECT_FALSE(active("Off"));

    w.object("Panel").send("enable_sounds");
    EXPECT_EQ(audio::volume(), 1);
    EXPECT_EQ(w.services.settings().read_int("sounds"), 1);
    EXPECT_FALSE(active("On"));
    EXPECT_TRUE(active("Off"));
}

INSTANTIATE_TEST_SUITE_P(Volume, PanelSound, ::testing::Values(SoundCase{1, false}, SoundCase{0, true}),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             // The two names must differ, since parameterized tests of one suite
                             // need unique names.
                             return info.param.volume_at_start > 0 ? "sound_on_at_start" : "sound_off_at_start";
                         });

struct LeaveCase {
    const char* operation;
    const char* log_line;
    int index_after;
};

class PanelLeave : public PauseTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PanelLeave, ClosesAfterAFifthOfASecondAndChangesSceneAfterOne) {
    start();
    // Any value but 0 would do: it lets the later check tell a written 0 from a setting that was
    // never touched. The half speed set next does the same for the time scale.
    w.services.settings().write_int("pause", 7);
    w.world->set_time_scale(0.5f);
    w.object("Panel").send(GetParam().operation);
    EXPECT_TRUE(w.logged(GetParam().log_line));
    w.frames(23);  // game time runs at half speed: 0.19 s
    EXPECT_TRUE(active("Panel"));
    // 25 frames at half speed are 0.208 s of game time, just past the fifth of a second, where 23
    // were 0.192 s.
    w.frames(2);
    EXPECT_FALSE(active("Panel"));
    EXPECT_FALSE(active("P_Bg"));
    EXPECT_EQ(w.services.settings().read_int("pause"), 0);
    EXPECT_EQ(w.world->time_scale(), 1);
    // Closing has put the time scale back to 1, so these 45 frames count in full: 0.208 + 0.75 is
    // about 0.96 s, not yet the second at which the scene changes.
    seconds(0.75f);  // at full speed again
    EXPECT_EQ(w.world->current_index(), 2);
    EXPECT_EQ(w.world->current_name(), "Play");
    seconds(0.1f);
    // For Restart_Fun the index is 2 before and after, so here that case shows only that the scene
    // was not left for another.
    EXPECT_EQ(w.world->current_index(), GetParam().index_after);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelLeave,
                         ::testing::Values(LeaveCase{"Home_Fun", "Go to the Home Screen (MainMenu)", 1},
                                           LeaveCase{"Back_Fun", "Go to the Previous Page ", 1},
                                           LeaveCase{"Restart_Fun", "Reload the Current Scene ", 2}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST_F(PauseTest, ResumeCrossLogsAnErrorLineAndHidesThePanel) {
    start();
    w.object("Panel").send("PanelOff");
    EXPECT_TRUE(w.logged("cross button + resume"));
    // The same fifth of a second as for the leaving buttons, but with no change of scene to
    // follow.
    seconds(0.25f);
    EXPECT_FALSE(active("Panel"));
    EXPECT_EQ(w.world->current_name(), "Play");
}

TEST_F(PauseTest, StoreAndMoreGamesOpenTheirAddresses) {
    // These are static and outlive the test, so they are set before use and not relied on to hold
    // any earlier value.
    AdsIds::appId = "https://store.example/details?id=slush";
    AdsIds::moreGames = "https://games.example";
    start();
    w.object("Panel").send("GoingToStore");
    EXPECT_EQ(w.services.settings().read_int("RateUs"), 1);
    ASSERT_EQ(w.services.opened().size(), 1u);
    EXPECT_EQ(w.services.opened().back(), AdsIds::appId);
    w.object("Panel").send("More_Page");
    // The store address is opened inside the call, the second one only after a delay: still a
    // single entry at 0.45 s, the new one there at 0.55 s.
    seconds(0.45f);
    EXPECT_EQ(w.services.opened().size(), 1u);
    seconds(0.1f);
    EXPECT_EQ(w.services.opened().back(), AdsIds::moreGames);
}

// The panel's list holds three sorts of button: Lock_All with all four input kinds, Off with a
// SpriteButton only, and Lock_None with none. The lock has to switch whatever it finds and take a
// missing kind as normal, hence no errors at the end.
TEST_F(PauseTest, LockSwitchesEveryInputKindTheButtonsHave) {
    start();
    Object& on = w.object("Lock_All");
    w.object("Panel").send("DisableAllButtons");
    EXPECT_FALSE(on.need<Collider2D>().enabled);
    EXPECT_FALSE(on.need<UIButton>().enabled);
    EXPECT_FALSE(on.need<BoxCollider>().enabled);
    EXPECT_FALSE(on.need<SpriteButton>().enabled);
    EXPECT_FALSE(w.object("Off").need<SpriteButton>().enabled);
    // Messages are matched by their text, so the spelling here has to be the one the panel
    // registers.
    w.object("Panel").send("EnableAllButons");
    EXPECT_TRUE(on.need<Collider2D>().enabled);
    EXPECT_TRUE(on.need<UIButton>().enabled);
    EXPECT_TRUE(on.need<BoxCollider>().enabled);
    EXPECT_TRUE(w.object("Off").need<SpriteButton>().enabled);
    EXPECT_EQ(w.errors(), 0);
}

// The dim takes the taps from the moment the panel is asked to open, fades with the board,
// and lets the board's own buttons through.
TEST_F(PauseTest, DimBlocksTapsWhileOpenAndFadesWithTheBoard) {
    start(
        R"({"name": "Under", "components": [{"type": "Canvas"}], "children": [{"name": "Step_Button", "position": [960, 540], "components": [{"type": "Collider2D", "size": [300, 300]}, {"type": "SpriteButton"}]}]},)");
    const Vec2 middle{960, 540};
    // Looks the image up anew at each call, so it gives the tint of that moment.
    auto alpha = [&] { return w.object("Dim").need<UIImage>().tint.a; };
    // the closed board's buttons all sit on its centre, with no size: they take no taps
    EXPECT_EQ(w.input->hit(middle)->name(), "Step_Button");
    EXPECT_EQ(alpha(), 0);

    w.object("Menu1").send("Paused_Fun");
    w.frames(1);
    EXPECT_EQ(w.input->hit(middle)->name(), "Dim");
    seconds(0.6f);
    EXPECT_NEAR(alpha(), 0.6f, 1e-6);  // the board is at 1.2: the dim is full, not more
    // The point is asked for rather than written down, because the button moves with the board's
    // scale: at 1.2 by 1.5 its offset of 300, 200 from the board's centre becomes 360, 300. The
    // dim covers that spot too, so the hit shows that the button lies above it.
    EXPECT_EQ(w.input->hit(w.input->object_screen_point(w.object("P_Resume_X")))->name(), "P_Resume_X");

    w.object("Menu1").send("Resume_Fun");
    seconds(0.45f);
    // The bounds are wide on purpose of the fade alone: partly gone after 0.45 s, neither full nor
    // finished. Taps are blocked for as long as any of it is left, and reach Step_Button once the
    // alpha is 0.
    EXPECT_GT(alpha(), 0.1f);
    EXPECT_LT(alpha(), 0.5f);
    EXPECT_EQ(w.input->hit(middle)->name(), "Dim");  // still on its way out
    seconds(0.15f);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(w.input->hit(middle)->name(), "Step_Button");
}

}  // namespace
}  // namespace fc
