// The glass and cap choices with a scene object missing: the choice stops at that object,
// what came before it stays done, and the next tap is taken afresh.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Runs a glass or a cap choice in a scene with at most one object left out and checks how far it
// got. scene_without writes the scene; the test sends the choice once, compares parent, shape,
// sound and tween with the flags of its Case, then sends it again to see whether taps are still
// taken. A Choice carries the names that differ, so both kinds share one test body.
struct Choice {
    const char* component;  // Glass_Selection or Cap_Selection
    const char* operation;
    const char* holder;
    const char* sound;
    const char* particle;  // the glass choice plays its own number, the cap choice the glass's (14)
};

constexpr Choice kGlass{"Glass_Selection", "Glass_1", "glass_p", "Glass_Click", "Particle_2"};
constexpr Choice kCap{"Cap_Selection", "Select_Cap", "cap_p", "Cap_Click", "Particle_14"};

// The flags show the order of the steps. Without the sound object the copy is under its holder but
// the shape is not set, so the shape comes after the sound is looked up; without the particle both
// are done and only Next stays still.
struct Case {
    Choice choice;
    std::string missing;  // the one object left out of the scene
    bool under_holder;
    bool shape_set;
    bool sound_played;
    bool next_moving;
};

// An empty `missing` matches no name, so the scene is then complete.
std::string scene_without(const Choice& c, const std::string& missing) {
    const bool glass = std::string(c.component) == "Glass_Selection";
    std::string objects = R"({"name": "Main Camera", "components": [{"type": "Camera"}]},
        {"name": "Logic", "components": [{"type": ")" +
                          std::string(c.component) + R"(", ")" + (glass ? "Glass" : "Cap") + R"(": "Copy", "Next": "Next", ")" +
                          (glass ? "glass_sp" : "cap_sp") +
                          R"(": ["glass_1", "glass_2"]}]},
        {"name": "Next", "position": [11, 0], "components": [{"type": "SpriteRenderer"}]})";
    auto add = [&](const std::string& name, const std::string& components) {
        // The comma leads because three objects already stand in the list; a skipped one then
        // leaves the JSON valid.
        if (name != missing) objects += R"(, {"name": ")" + name + R"(", "components": [)" + components + "]}";
    };
    add(c.holder, "");
    add(c.sound, R"({"type": "AudioSource", "clip": "sound/click.wav"})");
    add(c.particle, R"({"type": "ParticleEmitter", "burst": 5})");
    // Copy is a template, not an object of the scene, so the copies counted later were made by the
    // choices.
    return R"({"objects": [)" + objects +
           R"(], "templates": [{"name": "Copy", "components": [{"type": "SpriteRenderer", "sprite": "glass_1"}]}]})";
}

class ChoiceWithMissingObject : public ::testing::TestWithParam<Case> {};

TEST_P(ChoiceWithMissingObject, StopsThereAndTakesTheNextTapAfresh) {
    const Case& k = GetParam();
    test::TestWorld w;
    w.sprites.add({"glass_1", "", 300, 420});
    w.sprites.add({"glass_2", "", 300, 420});
    const std::string field = std::string(k.choice.component) == "Glass_Selection" ? "Glass_Shape" : "Cap_Shape";
    w.add_scene("One", scene_without(k.choice, k.missing));
    w.start();
    w.frames(1);
    // Taken before the choice, because one that stops early is expected to leave this value as it
    // was.
    const int before = field == "Glass_Shape" ? GameManager::Instance().Glass_Shape : GameManager::Instance().Cap_Shape;

    // 2 picks the second sprite of the list; the template starts on glass_1, so the name shows
    // that the copy was given its new picture.
    w.object("Logic").send(k.choice.operation, 2);
    Object& copy = w.object("Copy");
    EXPECT_EQ(copy.need<SpriteRenderer>().sprite.name, "glass_2");
    EXPECT_EQ(copy.parent().get() != nullptr, k.under_holder);
    const int shape = field == "Glass_Shape" ? GameManager::Instance().Glass_Shape : GameManager::Instance().Cap_Shape;
    EXPECT_EQ(shape, k.shape_set ? 2 : before);
    // In two cases the sound object is the one left out, and there is nothing to ask.
    if (Object* sound = w.world->find(k.choice.sound).get()) {
        EXPECT_EQ(sound->need<AudioSource>().is_playing(), k.sound_played);
    }
    EXPECT_EQ(tween::count(w.object("Next").ref()) > 0, k.next_moving);
    EXPECT_EQ(w.errors(), k.missing.empty() ? 0 : 1);

    // A complete choice refuses taps until its copy lands; a broken one leaves taps open.
    w.object("Logic").send(k.choice.operation, 1);
    int copies = 0;
    w.world->for_each_in_tree_order([&](Object& o) { copies += o.name() == "Copy"; });
    EXPECT_EQ(copies, k.missing.empty() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    GlassAndCap, ChoiceWithMissingObject,
    ::testing::Values(Case{kGlass, "", true, true, true, true}, Case{kGlass, "glass_p", false, false, false, false},
                      Case{kGlass, "Glass_Click", true, false, false, false}, Case{kGlass, "Particle_2", true, true, true, false},
                      Case{kCap, "", true, true, true, true}, Case{kCap, "cap_p", false, false, false, false},
                      Case{kCap, "Cap_Click", true, false, false, false}, Case{kCap, "Particle_14", true, true, true, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Without the word "nothing" the names of the two complete cases would end in a bare
        // "_without_".
        return std::string(info.param.choice.component) + "_without_" + (info.param.missing.empty() ? "nothing" : info.param.missing);
    });

}  // namespace
}  // namespace fc
