// The flavour choice and both filling steps on a small machine of two stations: the level that
// trails the lever by half a second, the Next control at 0.99, a scene left mid-pour, the strip
// table, the measured variant and its drop counter.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "steps/select_falour.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Objects both filling components look for, for stations 1 and 7.
std::string machine() {
    // Returns a bare run of objects with no comma at either end and no enclosing brackets. Both
    // scene builders put it first in their object list and go on with a comma.
    std::string s = R"({"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Ice_Sound", "components": [{"type": "AudioSource", "clip": "sound/ice_pour.wav", "loop": false}]},
      {"name": "Frut_Sound", "components": [{"type": "AudioSource", "clip": "sound/pop.wav"}]},
      {"name": "Click_Sound", "components": [{"type": "AudioSource", "clip": "sound/click.wav"}]},
      {"name": "Particle_Sound", "components": [{"type": "AudioSource", "clip": "sound/yay.wav"}]},
      {"name": "Particle_Star", "components": [{"type": "ParticleEmitter", "burst": 3}]},
      {"name": "Next", "position": [11, -3], "components": [{"type": "SpriteRenderer"}]},
      {"name": "Canvas1"}, {"name": "Text1", "active": false},
      {"name": "P_Bg", "scale": [0, 0, 0]},
      {"name": "Paused_Menu", "components": [{"type": "SpriteButton"}]},
      {"name": "P_Resume_X", "components": [{"type": "SpriteButton", "enabled": false}]})";
    // Each of the 16 stations gets an emitter and a lever. The raw strings end at the first
    // parenthesis followed by a quote, so the number is joined directly to names such as Liver7.
    for (int n = 1; n <= 16; ++n) {
        const std::string k = std::to_string(n);
        s += R"(, {"name": "Particle_)" + k + R"(", "components": [{"type": "ParticleEmitter", "rate": 30}]})";
        // Levers stand 1.2 apart and are 1 wide, so their colliders leave a gap of 0.2 and a
        // pointer lands on one lever at most. Liver7 is at x = 7 * 1.2 - 10 = -1.6. Pressing and
        // releasing send the same two messages the tests send by hand.
        s += R"(, {"name": "Liver)" + k + R"(", "position": [)" + std::to_string(n * 1.2 - 10) + R"(, 2], "components": [
            {"type": "SpriteRenderer", "collection": [{"name": "handle", "sprite": "lever_up"}, {"name": "handle1", "sprite": "lever_down"}]},
            {"type": "Collider2D", "size": [1, 1]},
            {"type": "SpriteButton", "target": "Scene3", "message_down": "Play_Particle", "message_up": "Stop_Particle"}]})";
    }
    for (int n = 1; n <= 4; ++n) s += R"(, {"name": "DepthMask)" + std::to_string(n) + R"(", "components": [{"type": "SpriteRenderer"}]})";
    return s;
}

std::string rm_objects() {
    std::string s;
    // Every entry starts with its comma, so the result can only follow an object that is already
    // in the list.
    for (int n = 1; n <= 16; ++n) s += R"(, {"name": "Rm)" + std::to_string(n) + R"("})";
    return s;
}

std::string filling_scene() {
    // One scene for both steps: Select_Falour puts a copy of the Image template under Glass1, and
    // Scene3 then fills it. The flavour lists have seven entries, which covers the flavours 1, 2
    // and 7 that the tests choose.
    return R"({"objects": [)" + machine() + R"(,
      {"name": "Scene3", "components": [{"type": "Scene3", "Canvas1": "Canvas1", "Text1": "Text1", "Glass1": "Glass1",
        "glass2": "glass2", "Cap1": "Cap1", "can": [], "Flavourimages": ["glass_1", "glass_2"], "CapImag": ["cap_1", "cap_2"]}]},
      {"name": "Strip"}, {"name": "btn"}, {"name": "Canv"}, {"name": "Flaovr", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Select_Falour", "components": [{"type": "Select_Falour", "Canv": "Canv", "Text1": "Text1", "Scroll_F": "Strip",
        "Flaovr": "Flaovr", "Next": "Next", "btn": "btn", "flovour": ["glass_1", "glass_2", "glass_1", "glass_2", "glass_1", "glass_2", "glass_1"],
        "Flavourimages": ["Image", "Image", "Image", "Image", "Image", "Image", "Image"]}]},
      {"name": "Rm"}, {"name": "Rmm"})" +
           rm_objects() + R"(,
      {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
        {"name": "Glass1", "components": [{"type": "UIImage"}]},
        {"name": "glass2", "components": [{"type": "UIImage"}]},
        {"name": "Cap1", "components": [{"type": "UIImage"}]}]}
    ], "templates": [{"name": "Image", "position": [300, 200], "components": [{"type": "UIImage", "fill_direction": "bottom_to_top"}]}]})";
}

// Each test gets a fresh world with flavour 7 chosen, but no flavour image in the glass until
// Select_Flavour is sent. play refers into w, so w has to be declared, and thereby built, before
// it.
struct Filling : ::testing::Test {
    test::TestWorld w;
    GameManager& play = w.play();

    void SetUp() override {
        for (const char* name : {"glass_1", "glass_2", "cap_1", "cap_2", "lever_up", "lever_down"}) w.sprites.add({name, "", 100, 100});
        // The order of adding gives the scene's index: Scene3 is 0, the one load_now(0) returns
        // to.
        w.add_scene("Scene3", filling_scene());
        w.add_scene("Scen4", R"({"objects": []})");
        // The choices count from 1: shape 2 picks the second entry, glass_2. They are set before
        // the start so that the scene finds them when it comes up.
        play.Glass_Shape = 2;
        play.Cap_Shape = 1;
        play.Flavour = 7;
        w.start();
        w.frames(1);
    }
    void send(const char* op) { w.object("Scene3").send(op); }
    // Presses, lets the given number of frames pass and releases. Each of those frames launches
    // one step of 0.002 that lands half a second later, so the level may still be rising long
    // after this returns.
    void hold(int frames) {
        send("Play_Particle");
        w.frames(frames);
        send("Stop_Particle");
    }
    // Needs the image that Select_Flavour puts under Glass1; before that there is no child to
    // read.
    float shown() { return w.object("Glass1").child(0)->need<UIImage>().fill(); }
    bool next_moving() { return tween::is_running(w.object("Next").ref(), tween::Kind::move); }
    // Gives the name of the collection entry, handle for up and handle1 for down, not that of the
    // sprite behind it.
    std::string lever() { return w.object("Liver7").need<SpriteRenderer>().sprite.name; }
};

TEST_F(Filling, ShowsTheChosenGlassAndCapAndStartsIdleAndEmpty) {
    EXPECT_EQ(w.object("Glass1").need<UIImage>().sprite.name, "glass_2");
    EXPECT_EQ(w.object("glass2").need<UIImage>().sprite.name, "glass_2");
    EXPECT_EQ(w.object("Cap1").need<UIImage>().sprite.name, "cap_1");
    EXPECT_EQ(w.object("Particle_Star").need<ParticleEmitter>().order, 9);
    EXPECT_EQ(w.object("Particle_16").need<ParticleEmitter>().order, 5);
    EXPECT_EQ(lever(), "handle");
    EXPECT_EQ(w.errors(), 0);
}

// At 60 frames a second the half second is 30 frames. The 12 held frames end before the first step
// is due, and the 40 that follow outlast the delay of the last one, so all 12 steps land after the
// release.
TEST_F(Filling, AShortPressStillFillsAfterTheReleaseByOneStepPerHeldFrame) {
    w.object("Select_Falour").send("Select_Flavour", 7);
    EXPECT_FLOAT_EQ(shown(), 0.0f);
    hold(12);
    EXPECT_TRUE(w.object("Particle_7").need<ParticleEmitter>().is_emitting() == false);
    EXPECT_NEAR(play.FillAmount1, 0.0f, 1e-6);  // every step still waits its half second
    w.frames(40);
    EXPECT_NEAR(play.FillAmount1, 12 * 0.002f, 1e-5);
    EXPECT_NEAR(shown(), 12 * 0.002f, 1e-5);
    EXPECT_EQ(lever(), "handle");
    EXPECT_FALSE(w.object("Ice_Sound").need<AudioSource>().is_playing());
}

TEST_F(Filling, AContinuousPourBringsNextInAtNinetyNineAfterAboutEightAndThreeQuarterSeconds) {
    w.object("Select_Falour").send("Select_Flavour", 7);
    w.frames(200);  // the strip has arrived
    send("Play_Particle");
    // The limit of 2000 frames ends the loop if Next never moves; the time check below then fails
    // instead of the test hanging.
    int frames = 0;
    while (!next_moving() && frames < 2000) w.frames(1), ++frames;
    // 0.99 takes 495 steps of 0.002, one a frame, and each lands 30 frames late: 525 frames, or
    // 8.75 s.
    EXPECT_NEAR(frames / 60.0, 8.75, 0.1);
    EXPECT_NEAR(play.FillAmount1, 1.0f, 0.0021f);  // set to 1, then this frame's step landed
    EXPECT_EQ(lever(), "handle1");
    EXPECT_TRUE(w.object("Ice_Sound").need<AudioSource>().is_playing());
    // Holding on: steps in flight land above 1 and each pouring frame puts it back.
    w.frames(60);
    // Room for the 30 steps that can be in flight plus one for rounding of the delay, 0.062 in
    // all. The picture, unlike the level, must stay at exactly 1.
    EXPECT_NEAR(play.FillAmount1, 1.0f, 0.002f * 31);
    EXPECT_FLOAT_EQ(shown(), 1.0f);
    w.frames(40);
    EXPECT_NEAR(w.object("Next").position().x, 2.42f, 1e-4);
}

TEST_F(Filling, NextWaitsForAPouringFrameWhenTheLastStepsLandAfterTheRelease) {
    w.object("Select_Falour").send("Select_Flavour", 7);
    // A start close to the mark keeps the hold short: 20 frames are a third of a second, so no
    // step lands while the lever is still down.
    play.FillAmount1 = 0.97f;
    hold(20);  // 20 steps in flight take it to 1.01, all after the release
    w.frames(60);
    EXPECT_GE(play.FillAmount1, 0.99f);
    // The level is past the mark, but the check for it belongs to a pouring frame. A single such
    // frame below is enough to set Next off.
    EXPECT_FALSE(next_moving());
    send("Play_Particle");
    w.frames(1);
    EXPECT_TRUE(next_moving());
}

TEST_F(Filling, ASceneLeftMidPourComesBackIdleWithAnEmptyGlass) {
    w.object("Select_Falour").send("Select_Flavour", 7);
    send("Play_Particle");
    // 90 frames are 1.5 s, so steps have landed and others are still waiting when the scene is
    // left.
    w.frames(90);
    w.input->back_key(true);
    w.frames(1);
    EXPECT_EQ(w.world->current_name(), "Scen4");
    // Let go before the scene returns, so that the key is not still down when it runs again.
    w.input->back_key(false);
    w.world->load_now(0);
    w.frames(2);
    EXPECT_FALSE(play.b_isPartical_start);
    EXPECT_FLOAT_EQ(play.FillAmount1, 0.0f);
    EXPECT_EQ(lever(), "handle");
    EXPECT_FALSE(w.object("Ice_Sound").need<AudioSource>().is_playing());
    // Leaving resets the pour, not the choices: flavour and glass have to survive the trip.
    EXPECT_EQ(play.Flavour, 7);
    EXPECT_EQ(play.Glass_Shape, 2);
}

// Goes through the pointer instead of sending messages. The release happens away from the lever,
// so the button that was pressed has to get it, whatever lies under the pointer by then.
TEST_F(Filling, AReleaseOffTheLeverEndsThePour) {
    const Vec2 on = w.input->object_screen_point(w.object("Liver7"));
    w.input->pointer_down(on);
    w.frames(3);
    EXPECT_TRUE(play.b_isPartical_start);
    w.input->pointer_move({10, 10});
    w.frames(1);
    w.input->pointer_up();
    w.frames(1);
    EXPECT_FALSE(play.b_isPartical_start);
    EXPECT_EQ(lever(), "handle");
}

TEST_F(Filling, ABrokenGlassStillCountsTheLevelAndLogsEachStep) {
    // No flavour image under the glass yet: the steps add up, the picture has nothing to show.
    hold(5);
    w.frames(40);
    EXPECT_NEAR(play.FillAmount1, 0.01f, 1e-5);
    // One error for each of the five steps. The count shows that a step without a picture is
    // reported and still adds its 0.002.
    EXPECT_EQ(w.errors(), 5);
}

TEST_F(Filling, PauseAndResumeBringTheCanvasBackUnlessThePourIsOver) {
    // Taken while the canvas is active. Lookups by name pass over inactive objects, as the checks
    // on btn further down rely on, so it could not be found by name once paused.
    const ObjectRef canvas = w.object("Canvas1").ref();
    for (int over : {0, 1}) {
        send("Paused_Fun");
        EXPECT_FALSE(canvas->active_self());
        EXPECT_EQ(w.object("DepthMask3").need<SpriteRenderer>().order, 100);
        EXPECT_FALSE(w.object("Paused_Menu").need<SpriteButton>().enabled);
        play.Check_Canvas = over;
        send("Resume_Fun");
        // The canvas comes back half a second after resuming: 29 frames are 0.483 s, just short of
        // it, and two more make 0.517 s.
        w.frames(29);
        EXPECT_FALSE(canvas->active_self()) << over;
        w.frames(2);
        EXPECT_EQ(canvas->active_self(), over == 0) << over;
        canvas->set_active(true);
        EXPECT_EQ(w.object("DepthMask3").need<SpriteRenderer>().order, 3);
        EXPECT_TRUE(w.object("Paused_Menu").need<SpriteButton>().enabled);
    }
}

TEST_F(Filling, AChoiceLaysTheImageIntoTheGlassAtTheLevelAndScrollsTheStrip) {
    // Set before the choice, because the new image must open at the level already reached, not at
    // empty.
    play.FillAmount1 = 0.25f;
    const ObjectRef buttons = w.object("Canv").ref();
    w.object("Select_Falour").send("Select_Flavour", 7);
    Object& image = *w.object("Glass1").child(0);
    EXPECT_EQ(image.name(), "Image");
    EXPECT_FLOAT_EQ(image.need<UIImage>().fill(), 0.25f);
    EXPECT_EQ(image.scale(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(buttons->active_self());
    // Text1 starts inactive in the scene, so finding it by name proves that the choice switched it
    // on.
    EXPECT_TRUE(w.world->find("Text1"));
    EXPECT_EQ(w.object("Next").position(), (Vec3{4.45f, -3.352922f, 0}));
    EXPECT_TRUE(w.object("Frut_Sound").need<AudioSource>().is_playing());
    // The template's own position of 300, 200 must give way to the middle of the glass within two
    // frames.
    w.frames(2);
    EXPECT_EQ(image.local_position(), (Vec3{0, 0, 0}));
}

struct Strip {
    int flavour;
    float x;
};

// Filling already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface, which does not. TestWithParam would bring in a second Test base.
class StripTable : public Filling, public ::testing::WithParamInterface<Strip> {};

TEST_P(StripTable, BringsTheStationToTheGlassAndShowsBtnOnlyOnArrival) {
    const Strip k = GetParam();
    // The start differs from every target x in the table, and a y other than 0 shows that the
    // scroll leaves the height alone.
    w.object("Strip").set_position({5, 1.5f, 0});
    w.object("Select_Falour").send("Select_Flavour", k.flavour);
    EXPECT_FALSE(w.world->find("btn"));
    w.frames(17);  // 0.3 s pause: the strip has not moved
    EXPECT_FLOAT_EQ(w.object("Strip").position().x, 5);
    // 136 frames so far, or 2.27 s, and the strip is still on its way; five more make 2.35 s. The
    // arrival is thus held to about 2.3 s, pause included.
    w.frames(119);
    EXPECT_FALSE(w.world->find("btn"));
    w.frames(5);
    EXPECT_TRUE(w.world->find("btn"));
    EXPECT_NEAR(w.object("Strip").position().x, k.x, 1e-4);
    EXPECT_FLOAT_EQ(w.object("Strip").position().y, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Flavours, StripTable, ::testing::Values(Strip{7, 0}, Strip{1, 2.3f}, Strip{2, -4.64f}),
                         [](const testing::TestParamInfo<Strip>& info) { return "flavour_" + std::to_string(info.param.flavour); });

// Stations are listed by falling strip x, which is not the order of their numbers. Neighbours are
// compared, so the loop starts at 1 and covers 15 gaps.
TEST(StripPositions, FollowTheStationsInTheirOrderAboutTwoPointThreeApart) {
    const int order[16] = {1, 7, 9, 2, 10, 12, 8, 16, 11, 4, 15, 6, 3, 13, 5, 14};
    for (int i = 1; i < 16; ++i) EXPECT_NEAR(strip_x_for_flavour(order[i - 1]) - strip_x_for_flavour(order[i]), 2.3f, 0.08f) << i;
    // The gaps alone would also pass with the whole table shifted, so one end is pinned. It fits:
    // from 2.3 for station 1, 15 gaps of 2.304 lead to -32.26.
    EXPECT_FLOAT_EQ(strip_x_for_flavour(14), -32.26f);
}

TEST_F(Filling, TheTurningPartsTurnForHoursAtTheirSpeeds) {
    w.frames(60);
    // The default curve starts fast and slows; after a second each part has turned some way.
    for (const char* name : {"Rm1", "Rm6", "Rm12", "Rm", "Rmm"}) EXPECT_LT(w.object(name).rotation().z, -10) << name;
    EXPECT_TRUE(tween::is_running(w.object("Rm16").ref(), tween::Kind::rotate));
}

// The measured variant: the stream follows the flag, the back key leads to build index 2,
// and the level "Flavour" rises with each drop that lands.
std::string variant_scene() {
    // Here the level is the y scale of the object Flavour, not FillAmount1. The glass collider's
    // layer 3 is the one the stream test sets on its emitter.
    return R"({"objects": [)" + machine() + R"(,
      {"name": "Scene3", "components": [{"type": "CopyOfScene3", "Canvas1": "Canvas1", "Text1": "Text1", "Glass": "Glass", "Cap": "Cap"}]},
      {"name": "Glass", "components": [{"type": "SpriteRenderer", "collection": [{"name": "glass1", "sprite": "glass_1"}, {"name": "glass2", "sprite": "glass_2"}]},
        {"type": "Collider2D", "size": [2, 2], "layer": 3}, {"type": "Particle_Collision", "Next": "Next"}]},
      {"name": "Cap", "components": [{"type": "SpriteRenderer", "collection": [{"name": "cap1", "sprite": "cap_1"}]}]},
      {"name": "Flavour", "scale": [1, 0.2, 1]}
    ]})";
}

struct Variant : ::testing::Test {
    test::TestWorld w;
    GameManager& play = w.play();
    void SetUp() override {
        for (const char* name : {"glass_1", "glass_2", "cap_1", "lever_up", "lever_down"}) w.sprites.add({name, "", 100, 100});
        // These four fill the indices 0 to 3, so Scene3 becomes 4, the one started below, and
        // Scene1 is 2, where the back key leads.
        for (const char* name : {"Splash", "Main_Menu", "Scene1", "Scene2"}) w.add_scene(name, R"({"objects": []})");
        w.add_scene("Scene3", variant_scene());
        play.Glass_Shape = 2;
        play.Cap_Shape = 1;
        play.Flavour = 7;
        // Neither empty nor full, so a reset or a step added by this variant would show.
        play.FillAmount1 = 0.4f;
        w.start(4);
        w.frames(1);
    }
    // Looked up anew on each call, so it also finds the right emitter after the scene has been
    // loaded again.
    ParticleEmitter& stream() { return w.object("Particle_7").need<ParticleEmitter>(); }
    Component& collision() { return *w.object("Glass").get("Particle_Collision"); }
};

TEST_F(Variant, ShowsGlassAndCapByNameAndLeavesTheLevelAlone) {
    EXPECT_EQ(w.object("Glass").need<SpriteRenderer>().sprite.name, "glass2");
    EXPECT_EQ(w.object("Cap").need<SpriteRenderer>().sprite.name, "cap1");
    EXPECT_FLOAT_EQ(play.FillAmount1, 0.4f);
}

TEST_F(Variant, TheStreamFollowsTheFlagFrameByFrame) {
    w.object("Scene3").send("Play_Particle");
    // The message just sets the flag; the emitter is switched in the next frame.
    EXPECT_FALSE(stream().is_emitting());
    w.frames(1);
    EXPECT_TRUE(stream().is_emitting());
    EXPECT_TRUE(w.object("Ice_Sound").need<AudioSource>().is_playing());
    EXPECT_EQ(w.object("Liver7").need<SpriteRenderer>().sprite.name, "handle1");
    w.object("Scene3").send("Stop_Particle");
    w.frames(1);
    EXPECT_FALSE(stream().is_emitting());
    EXPECT_FALSE(w.object("Ice_Sound").need<AudioSource>().is_playing());
    EXPECT_EQ(w.object("Liver7").need<SpriteRenderer>().sprite.name, "handle");
    EXPECT_FLOAT_EQ(play.FillAmount1, 0.4f);
}

TEST_F(Variant, TheBackKeyLeadsToTheGlassStep) {
    w.input->back_key(true);
    w.frames(1);
    EXPECT_EQ(w.world->current_name(), "Scene1");
}

TEST_F(Variant, ASceneLeftMidPourComesBackIdle) {
    w.object("Scene3").send("Play_Particle");
    w.frames(10);
    w.input->back_key(true);
    w.frames(1);
    w.input->back_key(false);
    ASSERT_EQ(w.world->current_name(), "Scene1");
    w.world->load_now(4);
    w.frames(2);
    EXPECT_FALSE(play.b_isPartical_start);
    EXPECT_FALSE(stream().is_emitting());
    EXPECT_FALSE(w.object("Ice_Sound").need<AudioSource>().is_playing());
    EXPECT_EQ(w.object("Liver7").need<SpriteRenderer>().sprite.name, "handle");
}

TEST_F(Variant, ADropBelowFullNudgesTheLevelUpAndOneAtFullEndsThePour) {
    Object& level = w.object("Flavour");
    level.set_scale({1, 0.95f, 1});
    // Set to 1 beforehand so that the drop's return to 0 can be seen.
    play.Check_Canvas = 1;
    collision().particle_hit(w.object("Particle_7"));
    EXPECT_EQ(play.Check_Canvas, 0);
    EXPECT_GT(level.scale().y, 0.95f);
    // The size of the nudge is left open: more than nothing and less than 0.2.
    EXPECT_LT(level.scale().y, 1.15f);

    level.set_scale({1, 1, 1});
    // Flag and stream are turned on by hand, since without a running pour the checks that the full
    // glass stops both would prove nothing.
    play.b_isPartical_start = true;
    stream().play();
    collision().particle_hit(w.object("Particle_7"));
    EXPECT_EQ(play.Check_Canvas, 1);
    EXPECT_FALSE(play.b_isPartical_start);
    EXPECT_TRUE(w.object("Particle_Sound").need<AudioSource>().is_playing());
    EXPECT_TRUE(w.object("Particle_Star").need<ParticleEmitter>().is_emitting());
    EXPECT_FALSE(stream().is_emitting());
    // The z of 0 tells that the level was written again at full, as it was 1 before the hit.
    EXPECT_EQ(level.scale(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(w.object("Liver7").need<SpriteButton>().enabled);
    EXPECT_EQ(w.object("Liver7").need<SpriteRenderer>().sprite.name, "handle");
    w.frames(31);
    EXPECT_NEAR(w.object("Next").position().x, 2.3704419f, 1e-4);
}

TEST_F(Variant, TheStreamItselfFillsTheGlass) {
    // A real stream aimed at the glass's collider: the drops that land bring the level to full.
    w.object("Flavour").set_scale({1, 0.0f, 1});
    auto& s = stream();
    // The emitter must look for the glass's layer or the drops pass through. Falling straight down
    // at 4 a second for 2 s, a drop can cover 8 units, ample for the way down from y = 3.
    s.collision_layer = 3;
    s.direction = {0, -1};
    s.spread = 0;
    s.speed = 4;
    s.lifetime = 2;
    w.object("Particle_7").set_position({0, 3, 0});
    w.object("Scene3").send("Play_Particle");
    // Ten seconds at 30 drops a second give up to about 300 drops to fill the glass from nothing.
    w.frames(600);
    EXPECT_EQ(w.object("Flavour").scale(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(play.b_isPartical_start);
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// The slush in the glass takes the inside of the chosen glass, its range and the flavour's
// colour, and either keeps the fill it is given or follows a level kept in a y scale.
TEST(GlassInside, TakesTheChosenGlassAndFlavourAndFollowsTheLevelWhenAsked) {
    test::TestWorld w;
    for (const char* name : {"inside_1", "inside_2"}) w.sprites.add({name, "", 300, 420});
    // The text stops inside the value of follows, so each object below finishes it in its own way
    // and closes the braces.
    const std::string inside = R"({"type": "Glass_Inside", "insides": ["inside_1", "inside_2"], "ranges": [[0, 1], [0.2, 0.8]],
        "tints": "#FF0000 #00FF00 #0000FF", "follows": ")";
    w.add_scene("Fill", R"({"objects": [{"name": "Level", "scale": [1, 0.25, 1]},
        {"name": "Kept", "components": [{"type": "UIImage", "fill": 0.6}, )" +
                            inside + R"("}]},
        {"name": "Following", "components": [{"type": "UIImage"}, )" +
                            inside + R"(Level"}]}]})");
    auto& play = w.play();
    // Both choices count from 1: shape 2 takes inside_2 with the range 0.2 to 0.8, flavour 3 takes
    // the third tint, pure blue.
    play.Glass_Shape = 2;
    play.Flavour = 3;
    w.start();
    w.frames(1);
    for (const char* name : {"Kept", "Following"}) {
        const auto& image = w.object(name).need<UIImage>();
        EXPECT_EQ(image.sprite.name, "inside_2") << name;
        EXPECT_EQ(image.fill_range, (Vec2{0.2f, 0.8f})) << name;
        EXPECT_EQ(image.tint, (Color{0, 0, 1, 1})) << name;
    }
    EXPECT_FLOAT_EQ(w.object("Kept").need<UIImage>().fill(), 0.6f);
    // The fill is the plain level. The range is kept apart in fill_range; worked into the fill, it
    // would read 0.2 + 0.25 * 0.6 = 0.35.
    EXPECT_FLOAT_EQ(w.object("Following").need<UIImage>().fill(), 0.25f);
    w.object("Level").set_scale({1, 1.03f, 0});
    w.frames(1);
    EXPECT_FLOAT_EQ(w.object("Following").need<UIImage>().fill(), 1.0f) << "a level a little past full shows full";
    EXPECT_EQ(w.errors(), 0);
}

}  // namespace
}  // namespace fc
