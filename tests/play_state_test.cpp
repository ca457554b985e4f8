// The play state, the splash switch, kept objects and the published addresses.
#include <gtest/gtest.h>

#include "links/ads_ids.h"
#include "links/build_settings.h"
#include "world_fixture.h"

namespace fc {
namespace {

TEST(PlayState, OneRecordWithTheStartingValues) {
    test::TestWorld w;
    w.build();
    GameManager& g = GameManager::Instance();
    EXPECT_EQ(g.Glass_Shape, 14);
    EXPECT_EQ(g.Cap_Shape, 8);
    EXPECT_EQ(g.Flavour, 1);
    EXPECT_EQ(g.Stra_Sel, 1);
    EXPECT_EQ(g.Fruits_Sel, 0);
    EXPECT_EQ(g.Sticker_Sel, 0);
    EXPECT_EQ(g.Check_Canvas, 0);
    EXPECT_FALSE(g.b_isPartical_start);
    EXPECT_EQ(g.FillAmount1, 0.0f);
    g.Flavour = 7;
    EXPECT_EQ(&GameManager::Instance(), &g);
    EXPECT_EQ(GameManager::Instance().Flavour, 7);
}

TEST(PlayState, SceneLoadsNeverTouchIt) {
    test::TestWorld w;
    w.add_scene("A", R"({"objects": [{"name": "Keeper", "components": [{"type": "Glass_Controller"}]}]})");
    w.add_scene("B", R"({})");
    w.start();
    GameManager::Instance().Cap_Shape = 3;
    w.frames(1);
    // The order 1, 0, 1 leaves A, builds it again and leaves it again. Keeper stands only in A, so
    // finding it after the last load of B shows that it outlives its scene.
    for (int i : {1, 0, 1}) {
        w.world->request_load(i);
        w.frames(2);
    }
    EXPECT_EQ(GameManager::Instance().Cap_Shape, 3);
    EXPECT_TRUE(w.world->find("Keeper"));
}

TEST(SplashSwitch, SwitchesSoundOnAndLoadsTheMenuAfterItsTime) {
    test::TestWorld w;
    w.add_scene("Splash", R"({"objects": [{"name": "S", "components": [{"type": "SceneSwitch", "time": 2}]}]})");
    w.add_scene("Main_Menu", R"({})");
    w.start();
    // Writing 0 first means that the 1 read after one frame can only come from the component.
    w.services.settings().write_int("sounds", 0);
    w.frames(1);
    EXPECT_EQ(w.services.settings().read_int("sounds"), 1);
    w.frames(119);  // 2 s after the first frame ends in frame 121
    EXPECT_EQ(w.world->current_index(), 0);
    w.frames(1);
    EXPECT_EQ(w.world->current_index(), 1);
}

TEST(StoreLinks, AdsIdsPublishesTheAddressesOfTheLastOneCreated) {
    test::TestWorld w;
    w.add_scene("A", R"({"objects": [
        {"name": "One", "components": [{"type": "AdsIds", "videoAdsId": "v1", "myprivacypolicy": "p1", "moreGamesPlayStore": "m1"}]},
        {"name": "Two", "components": [{"type": "AdsIds", "videoAdsId": "v2", "myprivacypolicy": "p2", "moreGamesPlayStore": "m2"}]}]})");
    // The second id holds characters with a meaning in web addresses, and the expected text is
    // still prefix plus id unchanged. The id is set before load_now, which builds both objects
    // again.
    for (const char* id : {"org.frostcup.slush", "a.b&c=d", ""}) {
        w.start();
        w.services.set_package_identifier(id);
        w.world->load_now(0);
        EXPECT_EQ(AdsIds::appId, std::string(build::store_prefix) + id);
        EXPECT_EQ(AdsIds::PrivacyPolicy, "p2");
        EXPECT_EQ(AdsIds::moreGames, "m2");
        EXPECT_TRUE(w.logged("video ads initialised: id \"v1\", test mode off"));
        EXPECT_TRUE(w.logged("video ads initialised: id \"v2\", test mode off"));
    }
}

}  // namespace
}  // namespace fc
