// Screen-length conversions, list switches and touch questions.
#include <gtest/gtest.h>

#include "ui/app_controller.h"
#include "ui/utility.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Checks static game helpers by calling them directly against a small running world. A fresh
// fixture loads one scene for each test. Finger positions start as world points, are turned into
// screen points and handed to the input, and one frame is stepped before the helpers are asked.
// Utility::status is static and outlives a test, so the click test sets it before each question.
class UtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.add_scene("One", R"({"objects": [
            {"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
            {"name": "Box", "position": [1, 1, 0], "components": [{"type": "Collider2D", "size": [2, 2], "layer": 3}]},
            {"name": "Near", "position": [2.5, 1, 0], "components": [{"type": "Collider2D", "size": [2, 2], "layer": 4}]},
            {"name": "Plain"}]})");
        w.start();
    }
    void touches(std::vector<Touch> t) {
        w.input->set_touches(std::move(t));
        w.frames(1);
    }
    Vec2 screen_of(Vec3 world) { return w.input->world_to_screen(world); }
    test::TestWorld w;
};

// The expected numbers share one factor of 1.5: the M calls multiply by it (50 to 75) and the R
// calls divide by it (960 to 640), for width and height alike.
TEST_F(UtilitiesTest, ScreenLengthsOnA1920PixelScreen) {
    EXPECT_FLOAT_EQ(AppController::getMWidth(50), 75.0f);
    EXPECT_FLOAT_EQ(AppController::getRWidth(960), 640.0f);
    EXPECT_FLOAT_EQ(AppController::getMHeight(360), 540.0f);
    EXPECT_FLOAT_EQ(AppController::getRHeight(540), 360.0f);
}

TEST_F(UtilitiesTest, ListSwitchesStopAtTheFirstMissingEntry) {
    List<ObjectRef> list{w.object("Box").ref(), ObjectRef(0, "Gone"), w.object("Near").ref()};
    EXPECT_FALSE(w.world->guard("test", [&] { AppController::CollidersOff(list, false); }));
    EXPECT_FALSE(w.object("Box").get<Collider2D>()->enabled);
    EXPECT_TRUE(w.object("Near").get<Collider2D>()->enabled);  // after the missing one: untouched
    // Plain exists but has no collider, which ends the switch just as a missing object does.
    List<ObjectRef> plain{w.object("Plain").ref()};
    EXPECT_FALSE(w.world->guard("test", [&] { AppController::CollidersOff(plain, false); }));
    AppController::ButtonsOff(List<ObjectRef>{w.object("Plain").ref()}, false);
    EXPECT_FALSE(w.world->find("Plain"));
}

TEST_F(UtilitiesTest, ClickedOnlyWithOneFingerThatJustWentDown) {
    const Collider2D* box = w.object("Box").get<Collider2D>();
    const Vec2 on_box = screen_of({0.5f, 1, 0});
    struct Case {
        const char* what;
        std::vector<Touch> touches;
        int mask;
        bool clicked;
    };
    const std::vector<Case> cases = {
        {"one new touch on it", {{0, on_box, TouchPhase::Began}}, kAllLayers, true},
        {"one new touch, its layer", {{0, on_box, TouchPhase::Began}}, 1 << 3, true},
        {"one new touch, another layer", {{0, on_box, TouchPhase::Began}}, 1 << 4, false},
        {"a touch that has moved", {{0, on_box, TouchPhase::Moved}}, kAllLayers, false},
        {"two fingers", {{0, on_box, TouchPhase::Began}, {1, on_box, TouchPhase::Began}}, kAllLayers, false},
        {"elsewhere", {{0, screen_of({-6, -4, 0}), TouchPhase::Began}}, kAllLayers, false},
    };
    for (const Case& c : cases) {
        // Starts from true so that a false answer must be written by the call, not left over from
        // an earlier case.
        Utility::status = true;
        touches(c.touches);
        EXPECT_EQ(Utility::isClicked_2Dlayer(box, c.mask), c.clicked) << c.what;
        EXPECT_EQ(Utility::status, c.clicked) << c.what;
    }
}

TEST_F(UtilitiesTest, PositionAndPhaseRememberTheLastAnswer) {
    touches({{0, screen_of({2, -1, 0}), TouchPhase::Moved}});
    EXPECT_NEAR(Utility::getPositionVector2().x, 2, 1e-4);
    EXPECT_EQ(Utility::getTouched_Phase2D(0), TouchPhase::Moved);
    touches({});
    EXPECT_NEAR(Utility::getPositionVector2().y, -1, 1e-4);  // no touch: the last stored one
    EXPECT_FALSE(Utility::isTouched());
    // Unlike the position, the phase has no stored fallback: asking without a touch fails inside
    // the guard.
    EXPECT_FALSE(w.world->guard("test", [] { Utility::getTouched_Phase2D(0); }));
    // Box covers x from 0 to 2 and Near from 1.5 to 3.5, so they overlap; mask 1 << 4 admits layer
    // 4 and leaves out Box itself on layer 3.
    EXPECT_EQ(Utility::getCollider2DFromOverlapArea(*w.object("Box").get<Collider2D>(), 1 << 4), w.object("Near").get<Collider2D>());
}

}  // namespace
}  // namespace fc
