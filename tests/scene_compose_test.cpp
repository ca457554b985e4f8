// Scene files compose: shared pieces are included, numbered entries repeat, and every error
// still names the files, the object and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/scene_data/scene_compose.h"
#include "engine/scene_data/scene_file.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Runs the scene composer on small scenes written in the tests and on scene files from disk. The
// first tests go through a fixture whose include reader looks in an in-memory map, so parts must
// be in that map before the scene is parsed, and refusals come back as text to be searched. Later
// tests compose files from the assets and test data folders and hold the result against the
// limits, hand-written copies or recorded expansions. Station is the component the small scenes
// use, giving composed numbers, names and lists a typed field to land in.
class Station : public Component {
public:
    int number = 0;
    float x = 0;
    ObjectRef lever;
    List<Sprite> pictures;
    static void describe(Table<Station>& t) {
        // These strings are the keys the JSON in the tests uses, and they come back in the wanted
        // error texts, so renaming one means changing both.
        t.field("number", &Station::number).field("x", &Station::x).field("lever", &Station::lever).field("pictures", &Station::pictures);
    }
};

class ComposeTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.registry.add<Station>("Station");
        // The loader refuses sprite names it does not know. The repeat test counts pictures up to
        // n = 4, so flavour_1 to flavour_4 must all be here.
        for (int n = 1; n <= 4; ++n) w.sprites.add({"flavour_" + std::to_string(n), "f.svg", 10, 10});
    }
    engine::SceneData parse(const std::string& text) {
        // Stands in for the scene folder: an include path is looked up as a key, letter for
        // letter. An unknown path throws SceneError like a file that cannot be read, and the
        // composer puts the place of the include in front of that message.
        engine::IncludeReader read = [this](const std::string& path) {
            auto it = files.find(path);
            if (it == files.end()) throw engine::SceneError(path + ": cannot be read");
            return it->second;
        };
        // "S.json" is the file name that the wanted texts expect at the end of each "included
        // from" chain.
        return engine::parse_scene("S", "S.json", text, w.registry, w.sprites, read);
    }
    // Only SceneError counts as a refusal; another exception type passes through and fails the
    // test. A scene that loads gives "no error", which contains none of the wanted texts, so a
    // fault that goes unnoticed fails the search.
    std::string error_of(const std::string& text) {
        try {
            parse(text);
        } catch (const engine::SceneError& e) {
            return e.what();
        }
        return "no error";
    }
    // Looks only in the object's first component, and at(0) throws if it has none. The result
    // refers into the object, so the parsed scene must stay alive while it is used.
    static const nlohmann::json& field(const engine::ObjectData& o, const std::string& name) {
        for (auto& f : o.components.at(0).fields)
            if (f.slot->name == name) return f.value;
        throw std::runtime_error("no field " + name);
    }
    test::TestWorld w;
    std::map<std::string, std::string> files;
};

// The rows 3, 1, 4 are deliberately out of order, so the value n and the position i differ: the
// third copy has n = 4 and i = 2. The inner repeat runs to "=n", which shows that it sees the name
// of the repeat around it.
TEST_F(ComposeTest, RepeatsPutTheNumberIntoNamesValuesAndSums) {
    auto scene = parse(R"({"objects": [
        {"name": "First"},
        {"repeat": "n", "in": [3, 1, 4], "index": "i", "each":
            {"name": "Station_{n}", "position": ["=5.2 - 2.3*i", "=-(n+1)/2", 0],
             "components": [{"type": "Station", "number": "=n", "lever": "Liver{n}",
                             "pictures": [{"repeat": "k", "from": 1, "to": "=n", "each": "flavour_{k}"}]}],
             "children": [{"name": "Liver{n}"}]}},
        {"name": "Last"}]})");
    std::vector<std::string> names;
    for (auto& o : scene.objects) names.push_back(o.name);
    // Objects come out as one flat list with a child right after its parent, and copies stand in
    // the order of the rows between the entries around the repeat. The indexes used below depend
    // on this order: 3 is Station_1, 5 is Station_4 and 6 is Liver4.
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Station_3", "Liver3", "Station_1", "Liver1", "Station_4", "Liver4", "Last"}));
    const auto& s4 = scene.objects[5];
    // With i = 2 the sum 5.2 - 2.3*i multiplies first and gives 0.6.
    EXPECT_FLOAT_EQ(s4.position.x, 5.2f - 2.3f * 2);
    // With n = 4 the sum -(n+1)/2 is -5/2. The result must be -2.5, so the division keeps its
    // fraction although both sides are whole.
    EXPECT_FLOAT_EQ(s4.position.y, -2.5f);
    // "=n" as the whole text becomes a JSON number, not the string "4"; the field is an int and
    // would refuse a string.
    EXPECT_EQ(field(s4, "number"), 4);
    EXPECT_EQ(field(s4, "lever"), "Liver4");
    EXPECT_EQ(field(s4, "pictures").size(), 4u);
    // A parent is an index into the same flat list, so Liver4 points at Station_4 in place 5, the
    // copy it was made with.
    EXPECT_EQ(scene.objects[6].parent, 5);
    EXPECT_EQ(field(scene.objects[3], "pictures"), nlohmann::json::array({"flavour_1"}));
}

// Covers three things at once: where included objects go, how "with" values reach them, and that
// templates of a part join those of the scene. The inner include is written "parts/inner.json"
// although it stands in a file already under parts/, so paths count from the scene folder, not
// from the including file.
TEST_F(ComposeTest, IncludesArePlacedWhereTheyStandWithTheirValuesAndTemplates) {
    files["parts/panel.json"] = R"({"objects": [{"name": "Pause_{step}", "components": [{"type": "Station", "lever": "{step}"}]},
                                                {"include": "parts/inner.json"}],
                                    "templates": [{"name": "Piece"}]})";
    files["parts/inner.json"] = R"({"objects": [{"name": "Inner"}]})";
    auto scene = parse(R"({"objects": [{"name": "Scene2"},
        {"name": "Canvas", "children": [{"include": "parts/panel.json", "with": {"step": "Scene2"}}]},
        {"name": "After"}]})");
    std::vector<std::pair<std::string, int>> tree;
    for (auto& o : scene.objects) tree.emplace_back(o.name, o.parent);
    // Both included objects take Canvas, index 1, as parent because the include stands among its
    // children. After is a root again, marked by -1.
    EXPECT_EQ(tree,
              (std::vector<std::pair<std::string, int>>{{"Scene2", -1}, {"Canvas", -1}, {"Pause_Scene2", 1}, {"Inner", 1}, {"After", -1}}));
    // The lever is a checked reference, so the value filled in must also name an object of the
    // finished scene; Scene2 does.
    EXPECT_EQ(field(scene.objects[2], "lever"), "Scene2");
    ASSERT_EQ(scene.templates.size(), 1u);
    EXPECT_EQ(scene.templates[0].name, "Piece");
}

TEST_F(ComposeTest, BadCompositionIsRefusedNamingEveryFileAndTheObject) {
    files["parts/panel.json"] = R"({"objects": [{"name": "P_Bg", "components": [{"type": "Station", "number": 1.5}]}]})";
    files["parts/ghost.json"] = R"({"objects": [{"name": "P_Bg", "components": [{"type": "Station", "lever": "Nobody"}]}]})";
    // This part includes itself, so its expansion has no natural end; the limit on include depth
    // is what stops it.
    files["parts/loop.json"] = R"({"objects": [{"include": "parts/loop.json"}]})";
    files["parts/broken.json"] = R"({"objects": [)";
    // Each pair is a scene and a piece of its refusal. In "=1/(n-1)" the first copy, n = 1,
    // divides by zero; that text holds a bracket followed by a quote, hence the R"J( delimiter.
    // The bounds of plus and minus 9e18 fit a signed 64-bit integer but their distance does not,
    // and 18446744073709551614 and ...615 would wrap to -2 and -1, which look like a proper range.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"objects": [{"include": "parts/panel.json"}]})",
         "parts/panel.json, included from S.json: object \"P_Bg\": component \"Station\": field \"number\": must be a whole number"},
        {R"({"objects": [{"include": "parts/ghost.json"}]})",
         "parts/ghost.json, included from S.json: object \"P_Bg\": component \"Station\": field \"lever\": unknown object \"Nobody\""},
        {R"({"objects": [{"name": "C", "children": [{"include": "parts/none.json"}]}]})",
         "S.json: object \"C\": \"children\": an include: parts/none.json: cannot be read"},
        {R"({"objects": [{"include": "parts/broken.json"}]})", "parts/broken.json, included from S.json: malformed JSON"},
        {R"({"objects": [{"include": "parts/loop.json"}]})", "is nested more than 8 deep"},
        {R"({"objects": [{"include": "../secret.json"}]})",
         "an include: \"../secret.json\" must be a relative path inside the scene folder"},
        {R"({"objects": [{"include": "/etc/passwd"}]})", "must be a relative path inside the scene folder"},
        {R"({"objects": [{"include": "parts//panel.json"}]})", "must be a relative path inside the scene folder"},
        {R"({"objects": [{"include": 3}]})", "an include: \"include\" must be a file name"},
        {R"({"objects": [{"repeat": "n", "from": 1, "to": 2, "each": {"name": "A", "position": ["=n*", 0]}}]})",
         "S.json: object \"A\": \"position\": the sum \"=n*\": a number is missing"},
        {R"({"objects": [{"repeat": "n", "from": 1, "to": 2, "each": {"name": "A", "position": ["=m", 0]}}]})", "unknown name \"m\""},
        {R"J({"objects": [{"repeat": "n", "from": 1, "to": 2, "each": {"name": "A", "position": ["=1/(n-1)", 0]}}]})J", "division by zero"},
        {R"({"objects": [{"repeat": "n", "from": 1, "to": 1000000, "each": {"name": "A"}}]})", "a repeat: more than 10000 values"},
        {R"({"objects": [{"repeat": "n", "from": -9000000000000000000, "to": 9000000000000000000, "each": {"name": "A"}}]})",
         "a repeat: \"from\" and \"to\" must be whole numbers from -2147483648 to 2147483647"},
        {R"({"objects": [{"repeat": "n", "from": 18446744073709551614, "to": 18446744073709551615, "each": {"name": "A"}}]})",
         "a repeat: \"from\" and \"to\" must be whole numbers from"},
        {R"({"objects": [{"repeat": "n", "in": [1.5], "each": {"name": "A"}}]})", "\"in\" must be a list of whole numbers"},
        {R"({"objects": [{"repeat": "2n", "from": 1, "to": 2, "each": {}}]})", "\"repeat\" must be a name"},
        {R"({"objects": [{"repeat": "n", "from": 1, "to": 2}]})", "\"each\" is missing"},
        {R"({"objects": [{"repeat": "n", "from": 1, "to": 2, "each": {"name": "Twin"}}, {"name": "H", "components": [{"type": "Station", "lever": "Twin"}]}]})",
         "the name \"Twin\" is given to 2 objects"},
    };
    for (auto& [text, expected] : cases)
        EXPECT_NE(error_of(text).find(expected), std::string::npos) << error_of(text) << "\n  wanted: " << expected;
}

// Each repeat alone stays under the limit of 10000 values, but together they ask for 9999 * 9999 =
// 99,980,001 objects. So the product has to be bounded too, not just each repeat.
TEST_F(ComposeTest, RepeatsMultiplyButStayBounded) {
    EXPECT_NE(
        error_of(
            R"({"objects": [{"repeat": "a", "from": 1, "to": 9999, "each": {"repeat": "b", "from": 1, "to": 9999, "each": {"name": "X{a}_{b}"}}}]})")
            .find("expands to more than"),
        std::string::npos);
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Each repeat in the one before: `levels` of them around `inside`.
std::string nested_repeats(int levels, const std::string& inside) {
    // Level 0 is the outermost. Each repeat has a single row, so the copies do not multiply and
    // only the depth grows: two levels around X give a0 holding a1 holding X.
    std::string open, close;
    for (int k = 0; k < levels; ++k) {
        open += R"({"repeat": "a)" + std::to_string(k) + R"(", "in": [1], "each": )";
        close += "}";
    }
    return R"({"objects": [)" + open + inside + close + "]}";
}

// Files made to crash, stall or fill the memory by composition alone: each is refused at once,
// naming the file, the files that included it and the entry.
TEST_F(ComposeTest, HostileCompositionIsRefusedWithinTheNamedLimits) {
    // Exactly the highest count one repeat may have, so these cases get past that check. Two such
    // repeats nested make 100,000,000 copies, far over the 1,000,000 steps allowed.
    const std::string ten_thousand = R"("from": 1, "to": 10000)";
    files["parts/empty.json"] = R"({"objects": []})";
    // A chain g1 to g8 in which each file hands the next one ten copies of its own "s", and g8
    // uses the text as a name. Starting from 100 bytes, g1 passes on 1,000, g2 10,000 and g3
    // 100,000, so the limit of 65536 is met in g3 at its include of g4.
    for (int k = 1; k <= 8; ++k)
        files["parts/g" + std::to_string(k) + ".json"] = k < 8 ? R"({"objects": [{"include": "parts/g)" + std::to_string(k + 1) +
                                                                     R"(.json", "with": {"s": ")" + repeated("{s}", 10) + R"("}}]})"
                                                               : R"({"objects": [{"name": "{s}"}]})";
    const std::string hundred = std::string(100, 'x');
    std::string grow_rows = R"({"name": "{s}"})";
    // Built from the inside out, so r9 is wrapped first and r1 ends up outermost. Each row sets
    // "s" to ten copies of the "s" around it: from 100 bytes in r0, r1 makes 1,000, r2 10,000 and
    // r3 100,000, and the refusal names r3.
    for (int k = 9; k >= 1; --k)
        grow_rows =
            R"({"repeat": "r)" + std::to_string(k) + R"(", "in": [{"s": ")" + repeated("{s}", 10) + R"("}], "each": )" + grow_rows + "}";
    // One object with a name of 1,000,000 letters and 100,000 unknown keys. Building the object's
    // place in the file for each key would copy the name each time, about 100 GB in all.
    std::string wide = R"({"objects": [{"name": ")" + std::string(1000000, 'N') + R"(")";
    for (int k = 0; k < 100000; ++k) wide += R"(, "k)" + std::to_string(k) + R"(": 1)";
    wide += "}]}";
    // The wanted texts fix the place of the refusal as well as its reason, so a change in how
    // steps, depth or bytes are counted can move it and fail a case. In the last one no text comes
    // near 65536 bytes, but 10,000 tags of over 10,240 bytes pass 100 MB, against a total of
    // 16777216.
    const std::vector<std::pair<std::string, std::string>> cases = {
        // A long name is not copied for every member of its object (100,000 of 1 MB stalled).
        {wide, "NNN\": field \"k0\": unknown key"},
        // Nested repeats count toward the nesting limit (2,000 of them overflowed the stack).
        {nested_repeats(2000, R"({"name": "X"})"), "S.json: objects: the repeat of \"a253\": \"in\": nested more than 256 levels deep"},
        // Copies that make nothing and includes of empty parts still count as steps.
        {R"({"objects": [{"repeat": "a", )" + ten_thousand + R"(, "each": {"repeat": "b", )" + ten_thousand +
             R"(, "each": {"repeat": "c", "in": [], "each": {"name": "X"}}}}]})",
         "S.json: objects: the repeat of \"c\": \"in\": takes more than 1000000 steps to expand"},
        {R"({"objects": [{"repeat": "a", )" + ten_thousand + R"(, "each": {"repeat": "b", )" + ten_thousand +
             R"(, "each": {"repeat": "c", )" + ten_thousand + R"(, "each": {"repeat": "d", "in": [], "each": {"name": "X"}}}}}]})",
         "takes more than 1000000 steps to expand"},
        {R"({"objects": [{"repeat": "a", )" + ten_thousand + R"(, "each": {"repeat": "b", )" + ten_thousand +
             R"(, "each": {"include": "parts/empty.json"}}}]})",
         "S.json: objects: the repeat of \"b\": takes more than 1000000 steps to expand"},
        // A 100-byte text grown tenfold level by level, through rows and through "with" values.
        {R"({"objects": [{"repeat": "r0", "in": [{"s": ")" + hundred + R"("}], "each": )" + grow_rows + "}]}",
         "S.json: objects: the repeat of \"r3\": \"in\": \"s\": a text grows to more than 65536 bytes as its names are replaced"},
        {R"({"objects": [{"include": "parts/g1.json", "with": {"s": ")" + hundred + R"("}}]})",
         "parts/g3.json, included from parts/g2.json, included from parts/g1.json, included from S.json: objects: the include of "
         "\"parts/g4.json\": \"with\": \"s\": a text grows to more than 65536 bytes"},
        // Texts under the limit of one, but many: 10,000 copies of 10 KiB.
        {R"({"objects": [{"repeat": "r", "in": [{"s": ")" + std::string(10240, 'x') + R"("}], "each": {"repeat": "n", )" + ten_thousand +
             R"(, "each": {"name": "X", "tag": "{s}{n}"}}}]})",
         "S.json: object \"X\": \"tag\": expands to more than 16777216 bytes of text"},
    };
    for (auto& [text, expected] : cases) {
        // Kept in a variable so that a failing case does not expand its costly scene again just to
        // print the message.
        const std::string error = error_of(text);
        // Cut to 300 characters because the refusal of the first case carries the name of a
        // million letters.
        EXPECT_NE(error.find(expected), std::string::npos) << error.substr(0, 300) << "\n  wanted: " << expected;
    }
}

// What is only long, not hostile, still loads: a million signs, a million braces.
TEST_F(ComposeTest, LongTextsLoadWithoutRecursionOrRescanning) {
    // Only the last brace belongs to "{n}"; the 999,999 before it open nothing and must stay as
    // they are. A search that started over at each brace would take time growing with the square
    // of the length.
    const std::string each = R"(, "tag": ")" + std::string(1000000, '{') + R"(n}"})";
    // Both coordinates have 1,000,000 minus signs in front of n, the second as one written in the
    // literal plus 999,999. An even number of signs cancels out, so n = 7 gives 7; one sign lost
    // or added would give -7.
    auto scene = parse(R"({"objects": [{"repeat": "n", "in": [7], "each": {"name": "A", "position": ["=)" + std::string(1000000, '-') +
                       R"(n", "=-)" + std::string(999999, '-') + R"(n"])" + each + "}]}");
    ASSERT_EQ(scene.objects.size(), 1u);
    EXPECT_EQ(scene.objects[0].position.x, 7.0f);
    EXPECT_EQ(scene.objects[0].position.y, 7.0f);
    EXPECT_EQ(scene.objects[0].tag, std::string(999999, '{') + "7");
}

// The limits are far above what the game's own scenes use: a scene that grows past half of
// one is a sign to look at the scene, or at the limit, before players meet a refusal.
TEST(ComposeLimits, ShippedScenesUseLessThanHalfOfEach) {
    namespace lim = engine::compose_limits;
    const engine::FolderAssets assets(FROSTCUP_ASSETS_DIR);
    // Include paths count from the scenes folder, while FolderAssets is asked with paths from the
    // assets folder, hence the prefix.
    const engine::IncludeReader read = [&](const std::string& path) { return assets.read("scenes/" + path).value(); };
    int files = 0;
    for (auto& file : assets.list("scenes")) {
        // build.json is the list of scenes, not a scene, so there is nothing in it to compose.
        if (file == "build.json") continue;
        // A new record for each file, so that the figures of one scene do not run into the next.
        engine::ComposeUse use;
        engine::compose_scene(nlohmann::json::parse(assets.read("scenes/" + file).value()), file, read, &use);
        ++files;
        std::cout << file << ": depth " << use.depth << ", entries " << use.entries << ", steps " << use.steps << ", longest text "
                  << use.longest_text << ", bytes " << use.bytes << "\n";
        EXPECT_LT(use.depth, lim::max_depth / 2) << file;
        EXPECT_LT(use.entries, lim::max_entries / 2) << file;
        EXPECT_LT(use.steps, lim::max_steps / 2) << file;
        // The comparison is strict: with 65536 bytes allowed for one text, a longest text of
        // exactly 32768 already fails.
        EXPECT_LT(use.longest_text, lim::max_text_bytes / 2) << file;
        EXPECT_LT(use.bytes, lim::max_bytes / 2) << file;
    }
    // Guards against a listing that comes back empty or short, with which the loop above would
    // pass without having checked much.
    EXPECT_GE(files, 7);
}

// The scenes as they were written out by hand, and as first written with composition: both
// must build exactly the same objects, whatever the shipped files have become since.
std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    // A file that cannot be opened gives an empty string, not an error. It shows up later, when
    // the JSON parser refuses the empty text.
    s << in.rdbuf();
    return s.str();
}

// Two integers are compared exactly, since float cannot tell 16777216 from 16777217. Any other
// pair is compared as float, the precision of the components' fractions: a sum may give
// 0.6000000000000005 where the hand-written file says 0.6, and 3 equals 3.0.
bool same_number(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number_integer() && b.is_number_integer()) return a == b;
    return a.get<float>() == b.get<float>();
}

// Goes down into lists, so the number rule also reaches the coordinates in a list of points. Order
// and length count. Strings, booleans, nulls and JSON objects must be equal as they stand.
bool same_value(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return same_number(a, b);
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_value(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Compares place by place, so the order of objects matters, and equal parent indexes then mean
// equal trees. A failing ASSERT leaves only this function; the caller carries on with its other
// comparisons.
void expect_same_objects(const std::vector<engine::ObjectData>& before, const std::vector<engine::ObjectData>& after,
                         const std::string& where) {
    ASSERT_EQ(before.size(), after.size()) << where;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto &a = before[i], &b = after[i];
        const std::string at = where + ": object " + std::to_string(i) + " \"" + a.name + "\"";
        EXPECT_EQ(a.name, b.name) << at;
        EXPECT_EQ(a.tag, b.tag) << at;
        EXPECT_EQ(a.active, b.active) << at;
        EXPECT_EQ(a.parent, b.parent) << at;
        // The first element names its type and the bare braces after it take the same one.
        // Coordinates are compared without tolerance, so a composed sum must land on exactly the
        // value written by hand.
        for (auto [p, q] : {std::pair{a.position, b.position}, {a.scale, b.scale}, {a.rotation, b.rotation}}) {
            EXPECT_EQ(p.x, q.x) << at;
            EXPECT_EQ(p.y, q.y) << at;
            EXPECT_EQ(p.z, q.z) << at;
        }
        ASSERT_EQ(a.components.size(), b.components.size()) << at;
        for (std::size_t c = 0; c < a.components.size(); ++c) {
            EXPECT_EQ(a.components[c].type, b.components[c].type) << at;
            // Sorted by name, because the two files may write the same fields in a different
            // order.
            std::map<std::string, nlohmann::json> fa, fb;
            for (auto& f : a.components[c].fields) fa[f.slot->name] = f.value;
            for (auto& f : b.components[c].fields) fb[f.slot->name] = f.value;
            // With equal counts, finding each name of one side in the other is enough to prove
            // that both hold the same fields.
            ASSERT_EQ(fa.size(), fb.size()) << at << " component " << c;
            for (auto& [name, value] : fa) {
                // Must come before fb[name], which would insert a null for an absent name and hide
                // that the field is not there.
                ASSERT_TRUE(fb.count(name)) << at << " field " << name;
                EXPECT_TRUE(same_value(value, fb[name])) << at << " field " << name << ": " << value << " against " << fb[name];
            }
        }
    }
}

// The composer on copies of three scenes frozen when they were first rewritten with includes and
// repeats: the composed copy builds the same objects as the hand-written one. The shipped scenes
// have moved on since; ShippedScenesExpanded below holds them.
class ComposerOnFrozenCopies : public ::testing::TestWithParam<std::string> {};

TEST_P(ComposerOnFrozenCopies, BuildsTheSameObjectsAsTheHandWrittenCopy) {
    test::TestWorld w;
    // The scenes name real sprites, and an unknown sprite is refused, so the catalogue has to be
    // filled before either copy is parsed.
    w.sprites.scan(engine::FolderAssets(FROSTCUP_ASSETS_DIR));
    const auto composed = std::filesystem::path(FROSTCUP_TEST_DIR) / "data" / "scenes_composed";
    const auto by_hand = std::filesystem::path(FROSTCUP_TEST_DIR) / "data" / "scenes_by_hand";
    const std::string name = GetParam();
    auto before = engine::parse_scene(name, name + ".json", read(by_hand / (name + ".json")), w.registry, w.sprites);
    auto after =
        engine::parse_scene(name, (composed / (name + ".json")).string(), read(composed / (name + ".json")), w.registry, w.sprites);
    expect_same_objects(before.objects, after.objects, name);
    ASSERT_EQ(before.templates.size(), after.templates.size());
    for (std::size_t t = 0; t < before.templates.size(); ++t)
        expect_same_objects(before.templates[t].objects, after.templates[t].objects, name + " template");
}

// Puts the scene name into the test name, as in
// Frozen/ComposerOnFrozenCopies.BuildsTheSameObjectsAsTheHandWrittenCopy/Scene1. GoogleTest
// accepts only letters, digits and underscores there, so a scene file with a dash or a space in
// its name needs a conversion here.
std::string param_name(const testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Frozen, ComposerOnFrozenCopies, ::testing::Values("Scene1", "Scene2", "Main_Menu"), param_name);

// Every shipped scene file expanded (includes and repeats done) against its record in
// tests/data/scenes_expanded, so that a change to a scene, a part or the composer shows as the
// change it makes to what the scene holds. After a change made on purpose, write the records
// again and look at their diff before committing it:
//   FROSTCUP_RECORD_SCENES=1 build/tests/scene_compose_test --gtest_filter='Shipped/ShippedScenesExpanded.*'
class ShippedScenesExpanded : public ::testing::TestWithParam<std::string> {};

// Runs while GoogleTest registers the tests, so a scenes folder that cannot be opened throws
// before any test starts. Subfolders are not entered. The sort is needed because a directory
// iterator has no fixed order.
std::vector<std::string> shipped_scene_files() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes"))
        if (e.path().extension() == ".json" && e.path().filename() != "build.json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(ShippedScenesExpanded, MatchTheirRecord) {
    const auto scenes = std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes";
    const auto record = std::filesystem::path(FROSTCUP_TEST_DIR) / "data" / "scenes_expanded" / (GetParam() + ".json");
    const std::string file = GetParam() + ".json";
    const engine::IncludeReader parts = [&](const std::string& path) { return read(scenes / path); };
    // Works on plain JSON without registry or sprites, so the record shows the expansion itself,
    // before component fields are checked.
    const nlohmann::json expanded = engine::compose_scene(nlohmann::json::parse(read(scenes / file)), file, parts);
    // It is enough that the variable exists; even "0" or an empty value switches to recording.
    if (std::getenv("FROSTCUP_RECORD_SCENES")) {
        std::filesystem::create_directories(record.parent_path());
        // An indent of one space puts each value on its own line, so a changed record gives a
        // readable diff. The unnamed stream is closed at the end of the statement.
        std::ofstream(record) << expanded.dump(1) << "\n";
        // Skipping ends the test here, so a recording run is not reported as a passed comparison.
        GTEST_SKIP() << "recorded " << record;
    }
    ASSERT_TRUE(std::filesystem::exists(record)) << record << " is missing: record it as this test's comment says";
    const nlohmann::json recorded = nlohmann::json::parse(read(record));
    // The patch leads from the record to the present expansion, so "add" in a failure means the
    // scene gained something. Equal documents give an empty list.
    const nlohmann::json changes = nlohmann::json::diff(recorded, expanded);
    // The message is built only on failure, when the list has an entry; front() must not be called
    // on an empty one.
    EXPECT_TRUE(changes.empty()) << file << " expands to something else than " << record << " (" << changes.size()
                                 << " changes; the first: " << changes.front().dump() << ")";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedScenesExpanded, ::testing::ValuesIn(shipped_scene_files()), param_name);

}  // namespace
}  // namespace fc
