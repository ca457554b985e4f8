// World transforms are kept between frames: every change to an object or one above it must
// reach what its children report, to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "platform/scenes.h"
#include "platform/tween.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Worked out from the local values alone, walking up the tree every time.
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Multiplies axis by axis from the object upwards, ignoring turns: Leaf's x is 1.3 * 0.7 * 1.7 =
// 1.547. Float products round differently when regrouped, so this order matters to the bitwise
// comparison.
Vec3 walked_scale(const Object& o) {
    Vec3 s = o.scale();
    for (Object* p = o.parent().get(); p; p = p->parent().get()) s = {s.x * p->scale().x, s.y * p->scale().y, s.z * p->scale().z};
    return s;
}

// Sums z degrees from the object upwards without wrapping: Tip gets 0 + 7.7 - 17.1 + 33.3 = 23.9.
float walked_turn(const Object& o) {
    float r = o.rotation().z;
    for (Object* p = o.parent().get(); p; p = p->parent().get()) r += p->rotation().z;
    return r;
}

// Recurses to the root, then on the way back scales, turns and shifts each local position by the
// parent's totals. Mid's (0.9, 1.1) scales to (1.53, 0.33) under Root, turns by 33.3 degrees and
// lands near (2.40, -1.58). An object's own scale and turn do not affect its own position.
Vec3 walked_position(const Object& o) {
    const Object* p = o.parent().get();
    const Vec3 local = o.local_position();
    if (!p) return local;
    const Vec3 origin = walked_position(*p);
    const Vec3 s = walked_scale(*p);
    const float r = walked_turn(*p) * kRadians;
    const float x = local.x * s.x, y = local.y * s.y;
    return {origin.x + x * std::cos(r) - y * std::sin(r), origin.y + x * std::sin(r) + y * std::cos(r), origin.z + local.z * s.z};
}

// Stricter than ==: even 0 and -0 count as different.
bool same_bits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// Prints six decimals, so two values that differ only in their last bits can look the same in a
// failure message.
std::string text(Vec3 v) { return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z); }

// Every object's kept transform against one walked out afresh.
void expect_all_fresh(engine::World& world) {
    world.for_each_in_tree_order([](Object& o) {
        SCOPED_TRACE(o.name());
        EXPECT_TRUE(same_bits(o.position(), walked_position(o))) << text(o.position()) << " against " << text(walked_position(o));
        EXPECT_TRUE(same_bits(o.world_scale(), walked_scale(o))) << text(o.world_scale()) << " against " << text(walked_scale(o));
        const float turn = o.world_rotation_z(), walked = walked_turn(o);
        EXPECT_EQ(std::memcmp(&turn, &walked, sizeof turn), 0) << turn << " against " << walked;
    });
}

// Turns and scales that do not regroup exactly, so a shortcut through the parent's totals shows.
constexpr const char* kScene = R"({"objects": [
    {"name": "Root", "position": [1.3, -2.7, 0.5], "rotation": [0, 0, 33.3], "scale": [1.7, 0.3, 1.1],
     "children": [{"name": "Mid", "position": [0.9, 1.1, 0.2], "rotation": [0, 0, -17.1], "scale": [0.7, 2.3, 0.9],
        "children": [{"name": "Leaf", "position": [-0.6, 0.35, 0.1], "rotation": [0, 0, 7.7], "scale": [1.3, 0.45, 1],
            "children": [{"name": "Tip", "position": [0.25, -0.15, 0]}]}]}]},
    {"name": "Other", "position": [-3.1, 0.4, 0], "rotation": [0, 0, 71.9], "scale": [0.6, 1.9, 1],
     "components": [{"type": "Animation", "clip": "sway", "amplitude": [0, 0, 25], "period": 0.7, "play_on_start": false}]}]})";

TEST(WorldTransformTest, EveryChangeAboveAChildReachesItsKeptWorldTransform) {
    using Act = std::function<void(test::TestWorld&)>;
    struct Case {
        const char* what;
        Act act;
        bool tip_moves = true;  // the change moves the deepest child in the world
    };
    // The return type must be spelled out; a deduced one would drop the reference and return an
    // Object by value.
    auto obj = [](test::TestWorld& w, const char* name) -> Object& { return w.object(name); };
    const Case cases[] = {
        {"the root moves",
         [&](auto& w) {
             obj(w, "Root").set_local_position({2.1f, 0.3f, 0});
         }},
        {"the root turns",
         [&](auto& w) {
             obj(w, "Root").set_rotation({0, 0, -48.6f});
         }},
        {"the root scales",
         [&](auto& w) {
             obj(w, "Root").set_scale({0.9f, 1.3f, 2});
         }},
        {"the middle is put at a world point",
         [&](auto& w) {
             // The walk starts from the local values this call leaves behind, so the case checks
             // that kept and local values agree, not that Mid lands on the requested point.
             obj(w, "Mid").set_position({4.4f, -1.9f, 0});
         }},
        {"the middle changes parent, keeping its place", [&](auto& w) { obj(w, "Mid").set_parent(obj(w, "Other").ref(), true); }},
        {"the middle changes parent, keeping its local values", [&](auto& w) { obj(w, "Mid").set_parent(obj(w, "Other").ref(), false); }},
        {"the middle goes to the top of the tree", [&](auto& w) { obj(w, "Mid").set_parent({}, false); }},
        {"the leaf is kept across a load",
         [&](auto& w) {
             // The load brings in the same scene again. A freshly loaded Tip would sit where it
             // did before, so the expected move relies on the lookup finding the kept one.
             obj(w, "Leaf").keep_across_loads();
             w.world->load_now(0);
         }},
        {"a tween moves and turns the root, half way",
         [&](auto& w) {
             tween::move_to(obj(w, "Root").ref(), tween::Axes::all({3.3f, 1.2f, 0}), {.seconds = 0.5f});
             tween::rotate_to(obj(w, "Root").ref(), tween::Axes::all({0, 0, 140}), {.seconds = 0.5f});
             // 13 frames are about 0.22 of the 0.5 seconds, so both tweens are still running when
             // the transforms are compared.
             w.frames(13);
         }},
        {"an animation sways the new parent",
         [&](auto& w) {
             obj(w, "Leaf").set_parent(obj(w, "Other").ref(), false);
             expect_all_fresh(*w.world);  // kept again before the sway begins
             obj(w, "Other").template need<Animation>().play();
             // 11 frames are about 0.18 seconds of a 0.7 second period, so the check falls in
             // mid-sway. Changing parent has already moved Tip, so only the bitwise check covers
             // the sway itself.
             w.frames(11);
         }},
        {"the root moves while it is inactive",
         [&](auto& w) {
             // The reference is taken while Root is active and used throughout, so nothing has to
             // be looked up by name while it is switched off.
             Object& root = obj(w, "Root");
             root.set_active(false);
             w.frames(1);
             root.set_local_position({-5.5f, 2.2f, 0});
             w.frames(1);
             root.set_active(true);
             w.frames(1);
         }},
        {"a copy of the middle", [&](auto& w) { copy(obj(w, "Mid")); }, false},
        {"the same values written again", [&](auto& w) { obj(w, "Root").set_rotation(obj(w, "Root").rotation()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld w;
        w.add_scene("One", kScene);
        w.start();
        w.frames(1);
        expect_all_fresh(*w.world);  // every transform is kept now
        // Taken by value, since the act may move Tip or replace the object.
        const Vec3 tip_before = w.object("Tip").position();
        c.act(w);
        expect_all_fresh(*w.world);
        // Guards against an act that does nothing, which would pass the comparison above
        // trivially; the two cases marked false must leave Tip exactly in place.
        EXPECT_EQ(!same_bits(w.object("Tip").position(), tip_before), c.tip_moves) << text(w.object("Tip").position());
        EXPECT_EQ(w.errors(), 0);
    }
}

}  // namespace
}  // namespace fc
