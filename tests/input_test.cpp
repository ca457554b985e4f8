// Pointer events reach the topmost enabled collider; the back key is seen for one frame.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Shared by every Ear in the file, because the scene loader creates the components and the tests
// have no other place to hand them. Each test has to start by clearing it.
std::vector<std::string> heard;

class Ear : public Component {
public:
    void pointer_down() override { heard.push_back(self().name() + " down"); }
    void pointer_drag() override { heard.push_back(self().name() + " drag"); }
    void pointer_up() override { heard.push_back(self().name() + " up"); }
    static void describe(Table<Ear>&) {}
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        // The type has to be registered before the start below, since the scene refers to it by
        // name.
        w.registry.add<Ear>("Ear");
        // World boxes under the screen centre, and a canvas button over part of them.
        w.add_scene("One", R"({"objects": [
            {"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
            {"name": "Back", "components": [{"type": "Collider2D", "size": [4, 4]}, {"type": "Ear"}]},
            {"name": "Front", "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "Ear"}]},
            {"name": "Off", "components": [{"type": "Collider2D", "size": [1, 1], "enabled": false}, {"type": "Ear"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Button", "position": [1200, 540], "components": [{"type": "Collider2D", "size": [200, 200]}, {"type": "Ear"}]}]}]})");
        w.start();
    }
    // Down and up each get a frame of their own, so the world handles the press before the release
    // arrives.
    void press(Vec2 at) {
        w.input->pointer_down(at);
        w.frames(1);
        w.input->pointer_up();
        w.frames(1);
    }
    test::TestWorld w;
};

TEST_F(InputTest, TheTopmostEnabledColliderHearsThePointer) {
    struct Case {
        Vec2 at;
        std::string hears;
    };
    // The camera shows 10 units over 1080 pixels, so a unit is 108 pixels. Front then covers x 852
    // to 1068 and Back 744 to 1176, which puts x 800 inside Back alone.
    const std::vector<Case> cases = {
        {{960, 540}, "Front"},       // later in tree order is on top; the disabled one is skipped
        {{960 - 160, 540}, "Back"},  // 1.5 units left: outside Front, inside Back
        {{1200, 540}, "Button"},     // the screen canvas is above the world
        {{100, 100}, ""},
    };
    for (const Case& c : cases) {
        heard.clear();
        press(c.at);
        std::vector<std::string> expected;
        if (!c.hears.empty()) expected = {c.hears + " down", c.hears + " up"};
        EXPECT_EQ(heard, expected) << c.hears;
    }
}

// The picture is 1920 by 1080 pixels with y growing upwards. The first three points lie within a
// collider yet off the picture: (2120, 430) is 10.7 units right and 1 down, inside Waiting, and
// (960, -40) is 5.4 units down, inside Below. The last two are a single pixel beyond the left and
// top edges.
TEST(InputOutsideThePicture, PressesInTheLetterboxBarsReachNothing) {
    heard.clear();
    test::TestWorld w;
    w.registry.add<Ear>("Ear");
    // A control waiting off screen, as Next does before it slides in (x 11 is 2148 px).
    w.add_scene("One", R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
        {"name": "Waiting", "position": [11, 0], "components": [{"type": "Collider2D", "size": [2.6, 2.6]}, {"type": "Ear"}]},
        {"name": "Below", "position": [0, -5.6], "components": [{"type": "Collider2D", "size": [2, 2]}, {"type": "Ear"}]}]})");
    w.start();
    for (Vec2 at : {Vec2{2148, 540}, Vec2{2120, 430}, Vec2{960, -40}, Vec2{-1, 540}, Vec2{960, 1081}}) {
        w.input->pointer_down(at);
        w.frames(1);
        w.input->pointer_up();
        w.frames(1);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    // Below reaches from 6.6 to 4.6 units under the centre, and the picture ends at 5. Pixel 20 is
    // about 4.8 units down, in the strip that is visible.
    w.input->pointer_down({960, 20});  // the part of "Below" that is on the picture still hears
    w.frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"Below down"});
}

// The pointer moves to a spot where no collider lies, so the drag and the release can reach Front
// only because the press was remembered.
TEST_F(InputTest, DragAndUpGoToTheObjectThePointerWentDownOn) {
    w.input->pointer_down({960, 540});
    w.frames(1);
    w.input->pointer_move({100, 100});
    w.frames(1);
    EXPECT_EQ(input::touch_count(), 1);
    EXPECT_EQ(input::touch(0).phase, TouchPhase::Moved);
    w.input->pointer_up();
    w.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Front down", "Front drag", "Front up"}));
    // An ended touch stays readable for the frame that handled the release and is gone after the
    // next one.
    EXPECT_EQ(input::touch(0).phase, TouchPhase::Ended);
    w.frames(1);
    EXPECT_EQ(input::touch_count(), 0);
}

// Pressed and released mark a change and last one frame, while held follows the state of the key.
// An event given to the input system shows up in these once a frame has run.
TEST_F(InputTest, BackKeyPressAndReleaseAreSeenForOneFrameEach) {
    w.input->back_key(true);
    w.frames(1);
    EXPECT_TRUE(input::back_key_pressed());
    EXPECT_TRUE(input::back_key_held());
    w.frames(1);
    EXPECT_FALSE(input::back_key_pressed());
    EXPECT_TRUE(input::back_key_held());
    w.input->back_key(false);
    w.frames(1);
    EXPECT_TRUE(input::back_key_released());
    w.frames(1);
    EXPECT_FALSE(input::back_key_released());
}

// At 108 pixels to a unit, 108 right of the centre is x 1 and 216 below it is y -2; converting
// back has to give the same pixels, 1068 and 324.
TEST_F(InputTest, CameraConversionRoundTrips) {
    const Vec3 p = input::screen_to_world({960 + 108, 540 - 216});
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, -2, 1e-4);
    const Vec2 s = input::world_to_screen(p);
    EXPECT_NEAR(s.x, 1068, 1e-3);
    EXPECT_NEAR(s.y, 324, 1e-3);
}

}  // namespace
}  // namespace fc
