// The grown-ups' gate's question: over many seeds, always a sum a grown-up knows at once, with
// four different answers of which exactly the one named right is right.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/parental_gate.h"
#include "platform/ui.h"
#include "world_fixture.h"

namespace fc {
namespace {

// One gate and one world serve all 1500 seeds, so this also checks that a gate can be asked again
// after it was closed. The two sets gather what came up over the whole run and are judged after
// the loop.
TEST(ParentalGate, EverySeedAsksAFairQuestion) {
    test::TestWorld w;
    w.sprites.scan(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "art");
    w.build();
    engine::ParentalGate gate(*w.world, *w.input, w.sprites, true);
    w.world->add_system(&gate);
    const std::regex form("([0-9]+) \u00D7 ([0-9]+) = \\?");
    std::set<std::pair<int, int>> pairs;
    std::set<std::string> right_tiles;
    for (unsigned seed = 0; seed < 1500; ++seed) {
        // The seed has to be set before the request, so that each pass asks the question belonging
        // to its own seed.
        w.services.seed(seed);
        gate.request("https://example.org/");
        const nlohmann::json state = gate.state();
        ASSERT_TRUE(state["open"].get<bool>());
        std::smatch m;
        const std::string question = state["question"];
        ASSERT_TRUE(std::regex_match(question, m, form)) << question;
        const int a = std::stoi(m[1]), b = std::stoi(m[2]);
        ASSERT_TRUE(a >= 3 && a <= 9 && b >= 3 && b <= 9) << question;
        pairs.insert({a, b});
        // The set drops equal answers, so its size shows whether all four differ, while the
        // counter finds how many tiles carry the product. For 3 × 4, one tile must read 12 and be
        // the one the state names as right.
        std::set<int> answers;
        int rights = 0;
        for (int tile = 1; tile <= engine::ParentalGate::kAnswers; ++tile) {
            const std::string name = "Gate_Answer_" + std::to_string(tile);
            const int n = std::stoi(w.object(name + "_Text").need<Text>().text);
            EXPECT_GT(n, 0) << question;
            answers.insert(n);
            if (n == a * b) {
                ++rights;
                EXPECT_EQ(state["right"], name) << question;
            }
        }
        EXPECT_EQ(answers.size(), 4u) << question;
        EXPECT_EQ(rights, 1) << question;
        right_tiles.insert(state["right"].get<std::string>());
        // The next pass looks its tiles up by the same names, so the old gate has to be gone
        // first; the frame after closing lets the world remove it.
        gate.close("next seed");
        w.frames(1);
        ASSERT_FALSE(w.world->find("Gate")) << "the gate was not taken down";
    }
    // Seven values for each factor give 7 × 7 = 49 ordered pairs; 3 × 4 and 4 × 3 count as two.
    EXPECT_EQ(pairs.size(), 49u) << "every pair from 3 to 9 comes up";
    EXPECT_EQ(right_tiles.size(), 4u) << "the right answer stands in every place";
}

}  // namespace
}  // namespace fc
