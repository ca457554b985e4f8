// The animation components that scene data sets up with fields alone.
#include <gtest/gtest.h>

#include "ui/splash_helpers.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Puts one object with one animation component into a scene, steps the world frame by frame and
// compares the object's position, scale or rotation with the point the curve should have reached.
// The tests differ only in the component's JSON and in how long they run.
class SplashHelpersTest : public ::testing::Test {
protected:
    Object& start_with(const std::string& component_json, Vec3 position = {5, 6, 7}, Vec3 scale = {2, 3, 4}, Vec3 rotation = {10, 20, 30}) {
        auto v = [](Vec3 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]"; };
        w.add_scene("One", R"({"objects": [{"name": "O", "position": )" + v(position) + R"(, "scale": )" + v(scale) + R"(, "rotation": )" +
                               v(rotation) + R"(, "components": [)" + component_json + "]}]}");
        w.start();
        return w.object("O");
    }
    // Turns seconds into frames at 60 a second; adding 0.5 rounds to nearest, so 0.2 s is 12
    // frames even if the float product falls just short.
    void seconds(float s) { w.frames(static_cast<int>(s * 60 + 0.5f)); }
    test::TestWorld w;
};

TEST_F(SplashHelpersTest, MoveToReachesTheEndPointAfterItsDelayAndKeepsZ) {
    Object& o = start_with(R"({"type": "MoveHelperSplash", "EndPoint": [2, 3, 9], "time": 1.5, "delay": 0.2})");
    seconds(0.2f);
    EXPECT_NEAR(o.position().x, 5, 0.05);  // still waiting out its delay
    seconds(0.75f);
    // 0.95 s have run, 0.2 of them delay, so 0.75 of 1.5 s is done: x is halfway from 5 to 2.
    EXPECT_NEAR(o.position().x, 3.5, 0.1);  // halfway on the linear curve
    seconds(0.8f);
    EXPECT_NEAR(o.position().x, 2, 1e-4);
    EXPECT_NEAR(o.position().y, 3, 1e-4);
    // The end point's z of 9 is ignored.
    EXPECT_NEAR(o.position().z, 7, 1e-4);
}

TEST_F(SplashHelpersTest, ScaleFromStartsAtTheEndValueAndGrowsBack) {
    Object& o = start_with(R"({"type": "ScaleHelperSplash", "toTransform": "ScaleFrom", "EndPoint": [0, 0, 5]})");
    w.frames(2);
    EXPECT_LT(o.scale().x, 0.1);
    EXPECT_LT(o.scale().y, 0.1);
    seconds(1.1f);
    EXPECT_EQ(o.scale(), (Vec3{2, 3, 4}));
}

TEST_F(SplashHelpersTest, RotateWithDefaultFieldsTurnsToZeroInOneSecondLinearly) {
    Object& o = start_with(R"({"type": "RotateHelperSplash"})");
    seconds(0.5f);
    // Half a second takes z halfway from 30 to 0.
    EXPECT_NEAR(o.rotation().z, 15, 1.0);
    seconds(0.6f);
    EXPECT_EQ(o.rotation(), (Vec3{0, 0, 0}));
}

TEST_F(SplashHelpersTest, PingPongRunsBackAndForthUntilTheObjectGoes) {
    Object& o = start_with(R"({"type": "MoveHelperSplash", "EndPoint": [0, 6, 0], "time": 1, "loopType": "pingPong"})");
    std::vector<float> xs;
    for (float t : {1.0f, 1.0f, 1.0f, 1.0f}) {
        seconds(t);
        xs.push_back(o.position().x);
    }
    // Odd seconds end at the end point, even ones back at the start.
    EXPECT_NEAR(xs[0], 0, 0.1);
    EXPECT_NEAR(xs[1], 5, 0.1);
    EXPECT_NEAR(xs[2], 0, 0.1);
    EXPECT_NEAR(xs[3], 5, 0.1);
    // Destroyed in mid-loop: the endless move must stop without an error. `o` must not be used
    // after this.
    o.destroy();
    seconds(0.5f);
    EXPECT_EQ(w.errors(), 0);
}

TEST_F(SplashHelpersTest, PlayOnceLeavesTheObjectWhereItIsAndTheFlagClearsOnTheFirstFrame) {
    Object& o = start_with(R"({"type": "MoveHelperSplash", "EndPoint": [2, 3, 9], "playOnce": true})");
    EXPECT_TRUE(MoveHelperSplash::playTweenForOnce);
    w.frames(1);
    // The flag is static, so a value left set would reach other objects too.
    EXPECT_FALSE(MoveHelperSplash::playTweenForOnce);
    seconds(2);
    EXPECT_EQ(o.position(), (Vec3{5, 6, 7}));
}

}  // namespace
}  // namespace fc
