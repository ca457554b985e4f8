// What a tap brings in is made with the scene, at the size it is drawn: the real game's steps,
// the list of pictures ahead taken before the tap against what the frames after it draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "app/game.h"
#include "core/game_manager.h"
#include "device/headless/headless_device.h"
#include "steps/create_sticker.h"
#include "steps/scene3.h"
#include "steps/select_falour.h"
#include "steps/stra_selection.h"
#include "test_folder.h"

namespace fc {
namespace {

struct StepGame {
    explicit StepGame(const std::string& scene) : folder("pictures_ahead"), assets(FROSTCUP_ASSETS_DIR) {
        options.headless = true;
        options.scene = scene;
        options.settings = (folder / "settings.json").string();
        options.photos = (folder / "photos").string();
        game = std::make_unique<Game>(options, assets, device);
        game->start();
    }
    test::TestFolder folder;
    Options options;
    engine::FolderAssets assets;
    device::HeadlessDevice device;
    std::unique_ptr<Game> game;
};

struct Tap {
    std::string scene;
    std::function<void(engine::World&)> tap;
    std::vector<std::string> brought;  // pictures the tap shows
};

TEST(PicturesAhead, WhatATapBringsIsInTheListAtTheSizeItIsDrawn) {
    const std::vector<Tap> taps = {
        {"Scene3",
         [](engine::World& w) {
             w.find("Select_Falour")->need<Select_Falour>().Select_Flavour(4);
             w.find("Scene3")->need<Scene3>().Play_Particle();
         },
         {"flavour_fruit_4", "flavour_marker", "flavour_lever_pulled", "flavour_drop"}},
        {"Scene3", [](engine::World& w) { w.find("Select_Falour")->need<Select_Falour>().Select_Flavour(13); }, {"flavour_fruit_13"}},
        {"Scen4",
         [](engine::World& w) {
             w.find("create_sticker")->need<create_sticker>().sticker_Create(1);
             w.find("Stra_Selection")->need<Stra_Selection>().Change_Stra(2);
         },
         {"decor_sticker_1", "decor_straw_2"}},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.scene + " " + t.brought.front());
        StepGame g(t.scene);
        for (int i = 0; i < 5; ++i) g.game->step_frame();
        const std::vector<engine::DrawList> ahead = g.game->pictures_ahead();
        {
            engine::Binding bound(g.game->world());
            t.tap(g.game->world());
        }
        std::set<std::string> seen, unlisted;
        for (int frame = 0; frame < 30; ++frame) {
            g.game->step_frame();
            for (const engine::DrawItem& item : g.game->draw_list().items) {
                if (item.kind != engine::DrawItem::Kind::sprite || item.sprite < 0 || item.width == 0) continue;
                const std::string& name = g.game->sprites().info(item.sprite).name;
                if (std::find(t.brought.begin(), t.brought.end(), name) == t.brought.end()) continue;
                seen.insert(name);
                bool listed = false;
                for (const engine::DrawList& list : ahead)
                    for (const engine::DrawItem& a : list.items)
                        listed = listed || (a.sprite == item.sprite &&
                                            std::abs(std::abs(a.width) - std::abs(item.width)) < 0.01f * std::abs(item.width) &&
                                            std::abs(std::abs(a.height) - std::abs(item.height)) < 0.01f * std::abs(item.height));
                if (!listed && unlisted.insert(name).second)
                    ADD_FAILURE() << name << " drawn " << std::abs(item.width) << " x " << std::abs(item.height) << " on frame " << frame
                                  << ", and not in the list at that size";
            }
        }
        EXPECT_EQ(seen.size(), t.brought.size()) << "the tap shows each of them";
    }
}

// The glasses a step can show once the glass is chosen: only the chosen one (and the one its
// file shows before anything runs), at every size; before a choice, all of them.
std::set<std::string> glasses_ahead(Game& game) {
    std::set<std::string> names;
    for (const engine::DrawList& list : game.pictures_ahead())
        for (const engine::DrawItem& item : list.items)
            if (item.sprite >= 0 && game.sprites().info(item.sprite).name.starts_with("glass_") &&
                game.sprites().info(item.sprite).name.find_first_not_of("0123456789", 6) == std::string::npos)
                names.insert(game.sprites().info(item.sprite).name);
    return names;
}

void choose_glass(Game& game, int glass) {
    engine::Binding bound(game.world());
    GameManager::Instance().Glass_Shape = glass;
}

TEST(PicturesAhead, OnlyTheGlassChosenEarlierIsMadeForTheStepsThatShowIt) {
    // Each step with the steps it leads to; none of them lets the child choose a glass.
    for (const std::string scene : {"Scene2", "Scene3", "Scen4"}) {
        SCOPED_TRACE(scene);
        StepGame g(scene);
        choose_glass(*g.game, 3);
        std::set<std::string> listed = glasses_ahead(*g.game);
        EXPECT_TRUE(listed.contains("glass_3"));
        EXPECT_LE(listed.size(), 2u) << "the chosen glass, and the one the files show";
        // A choice made after the lists were taken: they follow it.
        const std::uint64_t before = g.game->picks();
        choose_glass(*g.game, 7);
        EXPECT_NE(g.game->picks(), before);
        listed = glasses_ahead(*g.game);
        EXPECT_TRUE(listed.contains("glass_7"));
        EXPECT_FALSE(listed.contains("glass_3"));
        // No glass chosen (a step started on its own), or one the lists do not hold: any may show.
        for (int none : {0, 99}) {
            choose_glass(*g.game, none);
            EXPECT_EQ(glasses_ahead(*g.game).size(), 16u) << none;
        }
    }
}

}  // namespace
}  // namespace fc
