// Scene files are checked when they load; a bad one names the file, the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ease_kinds.h"
#include "platform/ui.h"
#include "test_folder.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Checks which scene files and build lists the loader accepts, which it refuses and how it words
// the refusal. Holder offers fields of many types, and the fixture registers it so that scenes can
// name it. Tests of bad input keep a table of texts, each beside a piece of the wanted message,
// while tests of good input start the world and read the values back from live components. The
// build list tests write a temporary folder and load it through a SceneCatalogue of their own,
// since those rules concern files rather than fields.
class Holder : public Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    ObjectRef target;
    List<ObjectRef> targets;
    Sprite picture;
    Template model;
    Ease curve = Ease::linear;
    Color tint;
    AudioClip sound;
    List<float> steps;
    List<Vec3> points;
    List<Template> Flavourimages;
    static void describe(Table<Holder>& t) {
        // The field names are part of the wanted error texts, and the member's type decides which
        // check its value gets: "count" asks for a whole number, "speed" takes fractions.
        t.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("flag", &Holder::flag)
            .field("target", &Holder::target)
            .field("targets", &Holder::targets)
            .field("picture", &Holder::picture)
            .field("model", &Holder::model)
            .field("curve", &Holder::curve)
            .field("tint", &Holder::tint)
            .field("sound", &Holder::sound)
            .field("steps", &Holder::steps)
            .field("points", &Holder::points)
            .field("Flavourimages", &Holder::Flavourimages);
    }
};

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.registry.add<Holder>("Holder");
        // The one sprite the fixture adds, so "glass_1" is accepted and "glass_99" is refused as
        // unknown.
        w.sprites.add({"glass_1", "glass_1.svg", 300, 420});
    }
    // Gives the refusal as text. A scene that loads gives "no error", which matches none of the
    // wanted pieces, so bad data that gets through fails its case; the sound test also uses it to
    // show that a clip is accepted.
    std::string error_of(const std::string& json) {
        try {
            w.add_scene("Bad", json);
        } catch (const engine::SceneError& e) {
            return e.what();
        }
        return "no error";
    }
    test::TestWorld w;
};

TEST_F(SceneFileTest, BadDataIsRefusedWithFileObjectAndField) {
    // An opening that each case completes with one field and the closing "}]}]}". "Other" is a
    // real object, so in ["Other", "Ghost"] only the second name can be at fault, which shows that
    // the whole list is checked.
    const std::string holder = R"({"objects": [{"name": "Other"}, {"name": "H", "components": [{"type": "Holder", )";
    // The first cases ask for the full path of file, object, component and field; later ones only
    // for the part that differs. The last one shows that a repeated name is refused once something
    // refers to it, because the target would be ambiguous.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"objects": [)", "Bad.json: malformed JSON"},
        {R"({"objects": [{"name": "H", "components": [{"type": "Nope"}]}]})",
         "Bad.json: object \"H\": component \"Nope\": unknown component"},
        {holder + R"("cuont": 1}]}]})", "Bad.json: object \"H\": component \"Holder\": field \"cuont\": unknown field"},
        {holder + R"("count": 1.5}]}]})", "Bad.json: object \"H\": component \"Holder\": field \"count\": must be a whole number"},
        {holder + R"("flag": 1}]}]})", "field \"flag\": must be true or false"},
        {holder + R"("target": "Ghost"}]}]})", "field \"target\": unknown object \"Ghost\""},
        {holder + R"("targets": ["Other", "Ghost"]}]}]})", "field \"targets\": unknown object \"Ghost\""},
        {holder + R"("picture": "glass_99"}]}]})", "field \"picture\": unknown sprite \"glass_99\""},
        {holder + R"("model": "Nope"}]}]})", "field \"model\": unknown template \"Nope\""},
        {holder + R"("curve": "easeOutWobble"}]}]})", "field \"curve\": must be one of: linear, easeInQuad"},
        {holder + R"("tint": "#12345"}]}]})", "field \"tint\": must be a colour"},
        {holder + R"("sound": "../secret.wav"}]}]})", "field \"sound\": must be a sound file under the assets folder"},
        {holder + R"("steps": [1, "two"]}]}]})", "field \"steps\": must be a list of numbers"},
        {holder + R"("points": [[1, 2], [3]]}]}]})", "field \"points\": must be a list of lists of 2 or 3 numbers"},
        {holder + R"("Flavourimages": "Copy"}]}]})", "field \"Flavourimages\": must be a list of template names"},
        {holder + R"("Flavourimages": ["Nope"]}]}]})", "field \"Flavourimages\": unknown template \"Nope\""},
        {R"({"objects": [{"name": "H", "postion": [1, 2]}]})", "Bad.json: object \"H\": field \"postion\": unknown key"},
        {R"({"objects": [{"name": "H", "position": [1]}]})", "object \"H\": field \"position\": must be a list of 2 or 3 numbers"},
        {R"({"objects": [{"name": "T"}, {"name": "T"}, {"name": "H", "components": [{"type": "Holder", "target": "T"}]}]})",
         "field \"target\": the name \"T\" is given to 2 objects"},
    };
    for (auto& [json, expected] : cases) EXPECT_NE(error_of(json).find(expected), std::string::npos) << error_of(json);
}

TEST_F(SceneFileTest, FieldsArriveWithTheirValuesAndReferences) {
    // H refers to "Other" and to templates that stand further down in the text, so references
    // cannot depend on the order of the entries. The nulls in the lists are meant to keep their
    // places as empty entries.
    w.add_scene("Good", R"({"objects": [
        {"name": "H", "components": [{"type": "Holder", "count": 3, "speed": 2.5, "flag": true, "target": "Other",
          "targets": ["Other", null], "picture": "glass_1", "model": "Copy", "curve": "easeOutBack", "tint": "#FF000080",
          "sound": "sound/click.wav", "steps": [1, 2.5], "points": [[1, 2], [3, 4, 5]], "Flavourimages": ["Copy", "Second", null]}]},
        {"name": "Other"}],
        "templates": [{"name": "Copy", "components": [{"type": "Holder", "target": "Inner"}], "children": [{"name": "Inner"}]},
                      {"name": "Second"}]})");
    w.start();
    auto& h = *w.object("H").get<Holder>();
    EXPECT_EQ(h.count, 3);
    EXPECT_FLOAT_EQ(h.speed, 2.5f);
    EXPECT_TRUE(h.flag);
    EXPECT_EQ(h.target->name(), "Other");
    // The null counts as an entry, so the size is 2 and the second reference is empty.
    EXPECT_EQ(h.targets.size(), 2);
    EXPECT_FALSE(h.targets[1]);
    EXPECT_EQ(h.picture.name, "glass_1");
    EXPECT_EQ(h.curve, Ease::easeOutBack);
    // The last pair of digits is alpha: hex 80 is 128, so 128 of 255, and FF gives a full 1.
    EXPECT_EQ(h.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(h.sound.path, "sound/click.wav");
    EXPECT_EQ(h.steps.items(), (std::vector<float>{1, 2.5f}));
    // A point with two numbers gets 0 as its third.
    EXPECT_EQ(h.points.items(), (std::vector<Vec3>{{1, 2, 0}, {3, 4, 5}}));
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(h.Flavourimages.size(), 3);
    EXPECT_TRUE(h.Flavourimages[2].empty());
    EXPECT_EQ(w.world->copy_template(h.Flavourimages[1], nullptr)->name(), "Second");
    // A copy's references to its own objects point at the copy's objects, not the template's.
    ObjectRef one = w.world->copy_template(h.model, nullptr);
    // A second copy of the same template shows that each copy gets its own Inner, and that the
    // first did not change the template's references.
    ObjectRef two = w.world->copy_template(h.model, nullptr);
    // Inner is a child of the template's root, so the parent of the target must be this very copy.
    EXPECT_EQ(one->get<Holder>()->target->parent(), one);
    EXPECT_EQ(two->get<Holder>()->target->parent(), two);

    // A copied object keeps every value; its references into itself follow it, the rest stay.
    ObjectRef copy = w.world->copy_object(w.object("H"));
    auto& c = *copy->get<Holder>();
    EXPECT_EQ(c.count, 3);
    // Other lies outside H, so the copy keeps pointing at the same object.
    EXPECT_EQ(c.target->name(), "Other");
    EXPECT_EQ(c.tint, h.tint);
    EXPECT_EQ(c.sound, h.sound);
    EXPECT_EQ(c.points.items(), h.points.items());
    EXPECT_EQ(w.world->copy_template(c.Flavourimages[0], nullptr)->name(), "Copy");
    // Copies something that is itself a copy with a reference into its own children; the new
    // target must hang under inner_copy, no longer under one.
    ObjectRef inner_copy = w.world->copy_object(*one);
    EXPECT_EQ(inner_copy->get<Holder>()->target->parent(), inner_copy);
}

TEST_F(SceneFileTest, EveryShippedSceneFileLoadsAndTheBuildListIsInPlayOrder) {
    // A catalogue of its own, filled from the shipped assets, because the fixture's own addition
    // is a single test sprite. The registry is shared, as the scenes need the component types.
    engine::SpriteCatalogue sprites;
    sprites.scan(engine::FolderAssets(FROSTCUP_ASSETS_DIR));
    engine::SceneCatalogue scenes(w.registry, sprites);
    ASSERT_NO_THROW(scenes.load_folder(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes"));
    // The names must match build.json letter for letter, "Scen4" included, and their order fixes
    // the index of each scene.
    const std::vector<std::string> order = {"Splash", "Main_Menu", "Scene1", "Scene2", "Scene3", "Scen4", "Scene5"};
    // An ASSERT, so that the loop does not read past the end of either list when the counts
    // differ.
    ASSERT_EQ(scenes.count(), static_cast<int>(order.size()));
    for (int i = 0; i < scenes.count(); ++i) EXPECT_EQ(scenes.scene(i).name, order[static_cast<std::size_t>(i)]);
}

// Gives the entries without the brackets around them. Each has its own name but they all share
// x.json, so one small file is enough for a list of any length: count 2 gives S0 and S1.
std::string many_entries(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) + R"(", "file": "x.json"})";
    return list;
}

TEST_F(SceneFileTest, ABuildListUpToItsLimitLoads) {
    test::TestFolder dir("scenes");
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // load_folder reads it.
    std::ofstream(dir / "build.json") << "[" + many_entries(engine::max_build_scenes) + "]";
    std::ofstream(dir / "x.json") << R"({"objects": [{"name": "A"}]})";
    engine::SceneCatalogue scenes(w.registry, w.sprites);
    scenes.load_folder(dir.path());
    // Exactly the limit must load; one entry more is refused in the next test.
    EXPECT_EQ(scenes.count(), engine::max_build_scenes);
}

TEST_F(SceneFileTest, BadBuildListsAreRefusedNamingTheEntry) {
    // Has to exist before the table below, whose wanted texts contain its path.
    test::TestFolder dir("scenes");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"([{"name": "X", "file": "../../etc/passwd"}])", "entry 1 (\"X\"): \"file\" must be a plain file name"},
        {R"([])", "the build list is empty"},
        {R"([{"name": "Splash", "file": "splash.json"}, {"name": "Menu", "file": ""}])", "entry 2 (\"Menu\"): \"file\" is empty"},
        {R"([{"name": "X", "file": "x.json\u0000.txt"}])", "entry 1 (\"X\"): \"file\" must be a plain file name"},
        {R"([{"name": "X"}])", "build.json: entry 1: needs a \"name\" and a \"file\""},
        // The refusal names the path it refuses.
        {R"([{"name": "Splash", "file": "splash.json"}, {"name": "Up", "file": "../Scene1.json"}])",
         "entry 2 (\"Up\"): \"file\" must be a plain file name in " + dir.path().string() + ", not \"../Scene1.json\""},
        {R"([{"name": "X", "file": "/etc/passwd"}])", "must be a plain file name in " + dir.path().string() + ", not \"/etc/passwd\""},
        {R"([{"name": "X", "file": "x.json\u0000.txt"}])", "not \"x.json\\u0000.txt\""},
        // Every scene of the list is read before the game starts, so the list has a limit.
        {"[" + many_entries(engine::max_build_scenes + 1) + "]", "build.json: the build list names 101 scenes; at most 100 are loaded"},
    };
    for (auto& [list, expected] : cases) {
        // Opening the stream empties the file, so nothing of the list before remains.
        std::ofstream(dir / "build.json") << list;
        // These two files exist in each case, so a refusal comes from the list and not from a
        // scene that cannot be found.
        std::ofstream(dir / "splash.json") << R"({"objects": []})";
        std::ofstream(dir / "x.json") << R"({"objects": []})";
        // A new catalogue for each case, so that no scene from an earlier list is carried over.
        engine::SceneCatalogue scenes(w.registry, w.sprites);
        std::string error = "no error";
        try {
            scenes.load_folder(dir.path());
        } catch (const engine::SceneError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(expected), std::string::npos) << error << "\n  wanted: " << expected;
    }
}

// Each level adds an object and a list, so 20,000 levels make 40,000 levels of JSON. Code that
// called itself for each of them could run out of stack and end the whole test program, so the
// depth must be refused with a message.
TEST_F(SceneFileTest, DeeplyNestedChildrenAreRefusedNotOverflowed) {
    std::string deep = R"({"objects": [)";
    const int levels = 20000;
    for (int i = 0; i < levels; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) deep += "]}";
    deep += "]}";
    // The message may repeat much of a very long path, so only its first 200 characters are
    // printed.
    EXPECT_NE(error_of(deep).find("nested more than"), std::string::npos) << error_of(deep).substr(0, 200);
}

TEST_F(SceneFileTest, NumbersBeyondTheirFieldAreRefusedNotWrapped) {
    const std::string holder = R"({"objects": [{"name": "Other"}, {"name": "H", "components": [{"type": "Holder", )";
    const std::string button = R"({"objects": [{"name": "B", "components": [{"type": "UIButton", "argument": )";
    // The values are chosen to look harmless once wrapped: 1099511627776 is 2^40, whose low 32
    // bits are 0, and 18446744073709551615 would turn into -1. 1e39 is a fine double but infinity
    // as a float. 2444e4444 is too big even for a double, so the JSON parser refuses it before any
    // field is looked at, and the message names no object.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {button + R"(1099511627776}]}]})", "object \"B\": component \"UIButton\": field \"argument\": must be a whole number from"},
        {holder + R"("count": 2147483648}]}]})", "field \"count\": must be a whole number from -2147483648 to 2147483647"},
        {holder + R"("count": -2147483649}]}]})", "field \"count\": must be a whole number from"},
        {holder + R"("count": 18446744073709551615}]}]})", "field \"count\": must be a whole number from"},
        {holder + R"("speed": 1e39}]}]})", "field \"speed\": must be a number from -3.4e38 to 3.4e38"},
        {holder + R"("speed": -1e300}]}]})", "field \"speed\": must be a number from"},
        {holder + R"("speed": 2444e4444}]}]})", "Bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow"},
        {holder + R"("steps": [1, 1e39]}]}]})", "field \"steps\": must be a list of numbers from"},
        {holder + R"("points": [[1, 2], [3, 1e39]]}]}]})", "field \"points\": must be a list of lists of 2 or 3 numbers"},
        {holder + R"("tint": [1, 1e39, 0]}]}]})", "field \"tint\": must be a colour"},
        {R"({"objects": [{"name": "H", "position": [1e39, 0]}]})",
         "object \"H\": field \"position\": must be a list of 2 or 3 numbers from"},
        {R"({"objects": [{"name": "H", "scale": [1, 1, -1e39]}]})", "object \"H\": field \"scale\": must be a list"},
    };
    for (auto& [json, expected] : cases) EXPECT_NE(error_of(json).find(expected), std::string::npos) << error_of(json);

    // The ends of each range still load.
    w.add_scene("Edges", R"({"objects": [{"name": "H", "position": [3.4e38, -3.4e38], "components": [
        {"type": "Holder", "count": -2147483648, "speed": 3.4e38}, {"type": "UIButton", "argument": 2147483647}]}]})");
    // Starts the first scene of the list. That this is "Edges" also shows that the refused scenes
    // above left no entry behind.
    w.start(0);
    // The lowest and, on the next line, the highest 32-bit value arrive unchanged, so the range
    // check includes both ends.
    EXPECT_EQ(w.object("H").get<Holder>()->count, -2147483648);
    EXPECT_EQ(w.object("H").get<UIButton>()->argument, 2147483647);
}

TEST_F(SceneFileTest, SoundClipsMustBeRegularFilesInsideTheAssetsFolder) {
    test::TestFolder assets("sounds");
    std::filesystem::create_directories(assets / "sound");
    std::ofstream(assets / "sound" / "click.wav") << "RIFF";
    std::ofstream(assets / "sound" / "a..b.wav") << "RIFF";
    // The name looks like a sound inside the folder, but it leads to a device that is not a
    // regular file and can be read without end. The check therefore has to look at what the link
    // points to.
    std::filesystem::create_symlink("/dev/zero", assets / "sound" / "zero.wav");
    // Leads to a regular file inside the folder and is accepted below, so links are not refused as
    // such.
    std::filesystem::create_symlink(assets / "sound" / "click.wav", assets / "sound" / "link.wav");
    const engine::FolderAssets sounds(assets.path());
    // Passed by address, so the folder object must live as long as scenes are checked against it;
    // here it stays in scope to the end of the test.
    w.scenes.check_sounds_in(&sounds);
    const std::string holder = R"({"objects": [{"name": "H", "components": [{"type": "Holder", "sound": )";
    // Two kinds of refusal. A path of the wrong form, such as an absolute one or one with "..",
    // "." or a backslash, gets "must be a sound file under the assets folder". A well-formed path
    // that leads to no regular file gets "no sound file"; the folder "sound" itself falls under
    // this one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("sound/missing.wav")", "object \"H\": component \"Holder\": field \"sound\": no sound file \"sound/missing.wav\" in"},
        {R"("/dev/zero")", "field \"sound\": must be a sound file under the assets folder"},
        {R"("../sound/click.wav")", "field \"sound\": must be a sound file under the assets folder"},
        {R"("sound/./click.wav")", "field \"sound\": must be a sound file under the assets folder"},
        {R"("sound\\click.wav")", "field \"sound\": must be a sound file under the assets folder"},
        {R"("sound/zero.wav")", "field \"sound\": no sound file \"sound/zero.wav\" in"},
        {R"("sound")", "field \"sound\": no sound file \"sound\" in"},
    };
    for (auto& [clip, expected] : cases)
        EXPECT_NE(error_of(holder + clip + "}]}]}").find(expected), std::string::npos) << error_of(holder + clip + "}]}]}");
    // The positive cases matter as much: without them, a check that refused each clip would still
    // pass the table above.
    EXPECT_EQ(error_of(holder + R"("sound/click.wav"}]}]})"), "no error");
    EXPECT_EQ(error_of(holder + R"("sound/link.wav"}]}]})"), "no error");
    EXPECT_EQ(error_of(holder + R"("sound/a..b.wav"}]}]})"), "no error");  // two dots in a name leave nothing
}

}  // namespace
}  // namespace fc
