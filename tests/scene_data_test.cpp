// Every shipped scene builds without a fault, every button names an operation that its target
// really has, and no scene names an outside address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "links/build_settings.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "world_fixture.h"

namespace fc {
namespace {

bool has_operation(const Object& target, const std::string& name) {
    for (auto& c : target.components())
        if (c->type().table.operation(name) || c->type().table.sequence(name)) return true;
    return false;
}

// Each build: the shipped list, and the list with the measured filling's scene file.
class SceneData : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(SceneData, EveryButtonOfEverySceneReachesAnOperation) {
    test::TestWorld w;
    w.sprites.scan(engine::FolderAssets(FROSTCUP_ASSETS_DIR));
    w.scenes.load_folder(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes", GetParam());
    w.start();
    for (int i = 0; i < w.scenes.count(); ++i) {
        const std::string scene = w.scenes.scene(i).name + (GetParam().contains(w.scenes.scene(i).name) ? " (variant)" : "");
        w.world->load_now(i);
        w.services.log().clear();
        int checked = 0;
        w.world->for_each_in_tree_order([&](Object& o) {
            auto check = [&](const ObjectRef& target, const std::string& operation, const char* field) {
                if (operation.empty()) return;
                const Object* t = target ? target.get() : &o;
                ASSERT_NE(t, nullptr) << scene << ": \"" << o.name() << "\" " << field << " has no target";
                EXPECT_TRUE(has_operation(*t, operation)) << scene << ": \"" << o.name() << "\" " << field << " \"" << operation
                                                          << "\" is not an operation of \"" << t->name() << "\"";
                ++checked;
            };
            if (auto* b = o.get<SpriteButton>()) {
                check(b->target, b->message_down, "message_down");
                check(b->target, b->message_up, "message_up");
                check(b->target, b->message_click, "message_click");
            }
            if (auto* b = o.get<UIButton>()) check(b->target, b->operation, "operation");
        });
        // A scene opened straight away may miss what earlier scenes leave behind (the music of
        // the splash), so only its build is checked here, not its first frames.
        EXPECT_EQ(w.errors(), 0) << scene << ": " << (w.services.log().lines().empty() ? "" : w.services.log().lines().front().text);
        if (scene == "Main_Menu") {
            EXPECT_GE(checked, 10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, SceneData,
                         ::testing::Values(std::map<std::string, std::string>{},
                                           std::map<std::string, std::string>{{"Scene3", "Scene3_particles.json"}}),
                         [](const testing::TestParamInfo<std::map<std::string, std::string>>& info) {
                             return info.param.empty()
                                        ? std::string("shipped")
                                        : "with_" + info.param.begin()->second.substr(0, info.param.begin()->second.find('.'));
                         });

// The build settings are the one source of outside addresses: no scene file names one, and
// both privacy buttons of the menu open the address of the build.
TEST(SceneFiles, OutsideAddressesComeFromTheBuildSettingsAlone) {
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* value : {"://", build::privacy_policy, build::more_games, build::developer_page, build::video_ads_id})
            EXPECT_EQ(text.find(value), std::string::npos) << entry.path() << " names \"" << value << "\"";
    }
    test::TestWorld w;
    w.sprites.scan(engine::FolderAssets(FROSTCUP_ASSETS_DIR));
    w.scenes.load_folder(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "scenes");
    w.start(w.scenes.index_of("Main_Menu"));
    Object& menu = w.object("MenuLogic");
    w.world->send(menu, "policy", std::nullopt);
    w.frames(61);
    w.world->send(menu, "PrivacyPolicy", std::nullopt);
    w.world->send(menu, "MoreGames", std::nullopt);
    EXPECT_EQ(w.services.opened(), (std::vector<std::string>{build::privacy_policy, build::privacy_policy, build::more_games}));
    EXPECT_TRUE(w.logged(std::string("video ads initialised: id \"") + build::video_ads_id + "\", test mode off"));
}

}  // namespace
}  // namespace fc
