// The grown-ups' gate's question: over many seeds, always a multiplication a grown-up knows at
// once, with a two-digit answer, shown on the board built from the gate's part file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/asset_reader.h"
#include "engine/parental_gate.h"
#include "engine/scene_file.h"
#include "platform/ui.h"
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

}  // namespace
}  // namespace fc
