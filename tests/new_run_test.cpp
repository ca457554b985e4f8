// A new run of the real game: launched again in the same process after a quit (as the monkey
// does), or started in a later scene with --scene. Either way it is what a launch makes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game.h"
#include "app/monkey.h"
#include "core/game_manager.h"
#include "device/headless/headless_device.h"
#include "test_folder.h"
#include "ui/app_controller.h"
#include "ui/rate_us.h"
#include "ui/splash_helpers.h"
#include "ui/utility.h"

namespace fc {
namespace {

struct RealGame {
    explicit RealGame(const std::string& scene = "") : folder("new_run"), assets(FROSTCUP_ASSETS_DIR) {
        options.headless = true;
        options.scene = scene;
        options.settings = (folder / "settings.json").string();
        options.photos = (folder / "photos").string();
        game = std::make_unique<Game>(options, assets, device);
        // A photo is only an empty file, as in the monkey's own runs.
        game->set_photo_writer([](const engine::DrawList&, std::string& png, std::string&) {
            png.clear();
            return true;
        });
        game->start();
    }
    long count(const std::string& name) {
        long n = 0;
        game->world().for_each_in_tree_order([&](Object& o) { n += o.name() == name; });
        return n;
    }
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& line : game->world().services().log().lines())
            if (line.level == engine::LogLevel::error) out.push_back(line.text);
        return out;
    }
    // The play state and the class-wide fields, as a played run leaves them.
    void change_what_the_run_keeps() {
        engine::Binding bound(game->world());
        GameManager::Instance().Glass_Shape = 3;
        GameManager::Instance().FillAmount1 = 0.5f;
        RateUs::counter = 4;
        Utility::status = true;
        Utility::phase = TouchPhase::Ended;
        Utility::position = {2, 3};
        MoveHelperSplash::playTweenForOnce = false;
        AppController::adShowing = true;
    }
    void expect_what_a_run_starts_with() {
        engine::Binding bound(game->world());
        EXPECT_EQ(GameManager::Instance().Glass_Shape, 14);
        EXPECT_EQ(GameManager::Instance().FillAmount1, 0.0f);
        EXPECT_EQ(RateUs::counter.get(), 1);
        EXPECT_FALSE(Utility::status);
        EXPECT_EQ(Utility::phase.get(), TouchPhase::Began);
        EXPECT_EQ(Utility::position->x, 0.0f);
        EXPECT_TRUE(MoveHelperSplash::playTweenForOnce);
        EXPECT_FALSE(AppController::adShowing);
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * options.fps); ++i) game->step_frame();
    }
    test::TestFolder folder;
    Options options;
    engine::FolderAssets assets;
    device::HeadlessDevice device;
    std::unique_ptr<Game> game;
};

// Seed 11 quits a few times within its first 3,000 events; each return to the splash used to
// add a kept music object.
TEST(NewRun, TheMonkeysRestartsAfterAQuitKeepNothingOfTheRunBefore) {
    RealGame g;
    std::ostringstream script;
    Monkey monkey(*g.game, 11, script);
    const MonkeyResult r = monkey.play(3000);
    ASSERT_GE(r.quits, 2);
    EXPECT_LE(g.count("Bg_Sound"), 1);
    EXPECT_TRUE(r.findings.empty()) << r.findings.front().text;
    EXPECT_NE(script.str().find("\nrelaunch\n"), std::string::npos);

    // Its script, relaunches and all, plays the same runs again.
    RealGame replay;
    std::vector<engine::ScriptStep> steps;
    auto outcome = engine::ScriptRunner::parse("monkey.script", script.str(), steps);
    if (!outcome.exit_code) outcome = engine::ScriptRunner::run("monkey.script", steps, *replay.game);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.message;
    const nlohmann::json played = g.game->state(), replayed = replay.game->state();
    for (const auto& [key, value] : played.items()) {
        if (key == "photos" || key == "log") continue;  // each run has a photo folder of its own
        EXPECT_TRUE(value == replayed[key]) << key << ": " << value.dump().substr(0, 300)
                                            << "\nreplayed: " << replayed[key].dump().substr(0, 300);
    }
    EXPECT_EQ(played["log"].size(), replayed["log"].size());
}

TEST(NewRun, ARelaunchStartsAfreshAndKeepsTheSettingsAndTheLog) {
    RealGame g;
    g.seconds(5);
    ASSERT_EQ(g.game->world().current_name(), "Main_Menu");
    ASSERT_EQ(g.count("Bg_Sound"), 1);
    g.game->world().services().settings().write_int("RateUs", 1);
    g.change_what_the_run_keeps();
    g.game->world().services().log().add(engine::LogLevel::info, "before the quit");
    g.game->world().services().quit();

    ASSERT_TRUE(g.game->relaunch());
    EXPECT_FALSE(g.game->world().services().quit_requested());
    EXPECT_EQ(g.game->world().frame_count(), 0u);
    EXPECT_EQ(g.game->world().current_name(), "Splash");
    g.expect_what_a_run_starts_with();
    EXPECT_EQ(g.game->world().services().settings().read_int("RateUs"), 1);
    EXPECT_TRUE(g.game->world().services().log().has("before the quit"));
    g.seconds(5);
    EXPECT_EQ(g.game->world().current_name(), "Main_Menu");
    EXPECT_EQ(g.count("Bg_Sound"), 1);
    EXPECT_TRUE(g.errors().empty()) << g.errors().front();
}

// Every scene of the build list, started with --scene: the music object the splash leaves
// behind is there, once, and nothing reaches for what is missing.
TEST(NewRun, EveryScenesStartHasWhatTheSplashKeepsAndNoErrorLine) {
    std::vector<std::string> scenes;
    {
        RealGame g;
        for (int i = 0; i < g.game->world().scenes().count(); ++i) scenes.push_back(g.game->world().scenes().scene(i).name);
    }
    ASSERT_GE(scenes.size(), 7u);
    for (const std::string& scene : scenes) {
        RealGame g(scene);
        EXPECT_EQ(g.game->world().current_name(), scene);
        EXPECT_EQ(g.count("Bg_Sound"), 1) << scene;
        g.seconds(2);
        EXPECT_EQ(g.count("Bg_Sound"), 1) << scene;
        const auto errors = g.errors();
        EXPECT_TRUE(errors.empty()) << scene << ": " << errors.front();
    }
}

// Two games one after the other in one process, as two tests are: the second starts from the
// starting values, not from what the first left.
TEST(NewRun, ASecondGameInTheProcessStartsFromTheStartingValues) {
    {
        RealGame first;
        first.seconds(5);
        ASSERT_EQ(first.game->world().current_name(), "Main_Menu");
        first.change_what_the_run_keeps();
    }
    RealGame second;
    second.expect_what_a_run_starts_with();
    second.seconds(5);
    engine::Binding bound(second.game->world());
    EXPECT_EQ(RateUs::counter.get(), 2);  // its first visit of the menu
}

}  // namespace
}  // namespace fc
