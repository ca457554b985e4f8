// The grown-ups' gate's question: over many seeds, always a multiplication a grown-up knows at
// once, with a two-digit answer, shown on the board built from the gate's part file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/game.h"
#include "engine/grown_ups_gate/parental_gate.h"
#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/scene_file.h"
#include "platform/ui.h"
#include "test_folder.h"
#include "ui/touch_wiggle.h"
#include "world_fixture.h"

namespace fc {
namespace {

TEST(ParentalGate, EverySeedAsksAFairQuestion) {
    test::TestWorld w;
    w.sprites.scan(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "art");
    w.build();
    const engine::FolderAssets assets(FROSTCUP_ASSETS_DIR);
    const engine::SceneData board = engine::ParentalGate::read_board(assets, w.registry, w.sprites);
    engine::ParentalGate gate(*w.world, *w.input, board, true);
    w.world->add_system(&gate);
    const std::regex form("([0-9]+) \u00D7 ([0-9]+) = \\?");
    std::set<std::pair<int, int>> pairs;
    for (unsigned seed = 0; seed < 1500; ++seed) {
        w.services.seed(seed);
        gate.request("https://example.org/");
        const nlohmann::json state = gate.state();
        ASSERT_TRUE(state["open"].get<bool>());
        std::smatch m;
        const std::string question = state["question"];
        ASSERT_TRUE(std::regex_match(question, m, form)) << question;
        const int a = std::stoi(m[1]), b = std::stoi(m[2]);
        ASSERT_TRUE(a >= 3 && a <= 9 && b >= 3 && b <= 9) << question;
        EXPECT_EQ(state["right"], std::to_string(a * b)) << question;
        EXPECT_EQ(state["right"].get<std::string>().size(), 2u) << "every answer takes two digits: " << question;
        EXPECT_EQ(w.object("Gate_Question").need<Text>().text, question);
        pairs.insert({a, b});
        gate.close("next seed");
        w.frames(1);
        ASSERT_FALSE(w.world->find("Gate")) << "the gate was not taken down";
    }
    EXPECT_EQ(pairs.size(), 48u) << "every pair from 3 to 9 but 3 x 3 comes up";
    EXPECT_EQ(gate.openings(), 1500);
}

// No key of the pad lies over anything a child taps in the scenes and panels that open addresses,
// so a tap meant for a control there (the camera, the drink, a panel's buttons) never types a digit.
TEST(ParentalGate, NoKeyOfThePadLiesOverAControlOfTheScenesThatOpenAddresses) {
    struct Case {
        const char* what;
        const char* scene;
        const char* lines;
    } cases[] = {
        {"the menu", "Main_Menu", "wait 3"},
        {"the menu's rate-us panel", "Main_Menu", "wait 1\nkey back"},
        {"the glass step's pause panel", "Scene1", "wait 1\ntap Paused_Menu\nwait 1.1"},
        {"the cap step's pause panel", "Scene2", "wait 1\ntap Paused_Menu\nwait 1.1"},
        {"the flavour step's pause panel", "Scene3", "wait 1\ntap Paused_Menu\nwait 1.1"},
        {"the decoration step's pause panel", "Scen4", "wait 1\ntap Paused_Menu\nwait 1.1"},
        {"the drinking step after the first drink", "Scene5", "wait 1\ndown Drink\nwait 1.5\nup\nwait 1.5"},
    };
    const engine::FolderAssets assets(FROSTCUP_ASSETS_DIR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestFolder folder("gate_layout");
        engine::DeviceServices device;
        Options o;
        o.headless = true;
        o.scene = c.scene;
        o.settings = (folder.path() / "settings.json").string();
        o.photos = (folder.path() / "photos").string();
        Game game(o, assets, device);
        game.start();
        std::vector<engine::ScriptStep> steps;
        ASSERT_EQ(engine::ScriptRunner::parse("t", c.lines, steps).exit_code, 0);
        ASSERT_EQ(engine::ScriptRunner::run("t", steps, game).exit_code, 0);
        const engine::SceneData board = engine::ParentalGate::read_board(assets, game.world().registry(), game.sprites());
        int keys = 0;
        for (const engine::ObjectData& key : board.objects) {
            if ((!key.name.starts_with("Gate_Key_") || key.name.ends_with("_Text")) && key.name != "Gate_Erase") continue;
            ++keys;
            for (float dx : {-62.0f, 0.0f, 62.0f})
                for (float dy : {-62.0f, 0.0f, 62.0f}) {
                    const Vec2 at{key.position.x + dx, key.position.y + dy};
                    const Object* under = game.input().hit(at);
                    // A panel's veil over the whole screen takes taps so that nothing under it does.
                    const auto* collider = under ? under->get<Collider2D>() : nullptr;
                    if (collider && collider->size.x >= 1920 && collider->size.y >= 1080) under = nullptr;
                    // A toy that only wiggles (the menu's mascot cup) opens nothing, and one key
                    // tapped again and again never makes an answer (no product of 3 to 9 has two
                    // equal digits), so the pad may lie over it.
                    if (under && under->get<TouchWiggle>()) under = nullptr;
                    EXPECT_EQ(under, nullptr) << key.name << " at (" << at.x << ", " << at.y << ") lies over \""
                                              << (under ? under->name() : "") << "\"";
                }
        }
        EXPECT_EQ(keys, 11);
    }
}

}  // namespace
}  // namespace fc
