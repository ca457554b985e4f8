// Input reaches only what was on the screen when it was made: taps made while the window kept an
// older frame up (a new scene's pictures on their way), or so soon after a new scene showed that
// no child could have answered it, are dropped; taps made once the new scene has been seen reach
// it; and a press held over a scene change ends on the old scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/game.h"
#include "core/game_manager.h"
#include "engine/systems/input_system.h"
#include "engine/tree/world.h"
#include "test_folder.h"

namespace fc {
namespace {

// A window of a sort, on a clock of its own: each frame takes 16 ms, and a present can be told
// to keep the old frame up for a while, during which the player goes on tapping.
class HoldingDevice : public engine::DeviceServices {
public:
    struct Tap {
        Vec2 at;
        std::uint32_t made;
    };
    std::uint32_t clock = 1000;
    int hold_frames = 0;            // of the next present
    std::vector<Vec2> during_hold;  // taps made, one a frame, while it holds
    std::vector<Tap> waiting;       // made, not yet pumped

    void tap_now(Vec2 at) { waiting.push_back({at, clock}); }
    bool pump(engine::InputSystem& input) override {
        for (const Tap& t : waiting) {
            input.pointer_down(t.at, t.made);
            input.pointer_up(t.made);
        }
        waiting.clear();
        return true;
    }
    bool shows_frames() const override { return true; }
    void present(const engine::DrawList&, bool) override {
        shown_.held = hold_frames > 0;
        for (; hold_frames > 0; --hold_frames) {
            clock += 16;
            if (!during_hold.empty()) {
                tap_now(during_hold.front());
                during_hold.erase(during_hold.begin());
            }
        }
        shown_.at = ++clock;
    }
    Shown last_shown() const override { return shown_; }
    float pace(float planned) override {
        clock += 16;
        return planned;
    }

private:
    Shown shown_;
};

struct CapStep {
    test::TestFolder folder{"screen_input"};
    engine::FolderAssets assets{FROSTCUP_ASSETS_DIR};
    HoldingDevice device;
    std::unique_ptr<Game> game;

    CapStep() {
        Options o;
        o.headless = true;
        o.scene = "Scene2";
        o.settings = (folder.path() / "settings.json").string();
        o.photos = (folder.path() / "photos").string();
        game = std::make_unique<Game>(o, assets, device);
        game->start();
    }
    GameManager& play() {  // the record of this game's run
        engine::Binding bound(game->world());
        return GameManager::Instance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step_frame();
    }
};

// The cap step's Next, and under the same spot in the flavour step a flavour button.
constexpr Vec2 kNext{1216, 420}, kCap7{453, 540};

TEST(ScreenInput, QuickTapsOnNextReachTheFlavourStepOnlyOnceItShows) {
    struct Case {
        const char* what;
        bool while_held;   // the three taps after the first: while the cap step's last frame stays up
        int frames_after;  // else this many frames (17 ms each) after the flavour step first shows
        int flavour;
    } cases[] = {
        {"taps made while the cap step still shows are dropped", true, 0, 1},  // the record's own 1: nothing chosen
        {"taps made as the flavour step shows, quicker than a child takes it in, are dropped", false, 0, 1},
        {"taps made once the flavour step has been seen reach it", false, 30, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapStep s;
        s.frames(30);  // the cap step has been seen
        s.device.tap_now(kCap7);
        s.frames(45);
        ASSERT_EQ(s.play().Cap_Shape, 7);
        // The first tap on Next loads the flavour step at the end of its frame; its pictures
        // take four frames to make.
        s.device.tap_now(kNext);
        s.device.hold_frames = 4;
        if (c.while_held) s.device.during_hold = {kNext, kNext, kNext};
        s.frames(1);
        ASSERT_EQ(s.game->world().current_name(), "Scene3");
        if (!c.while_held) {
            s.frames(c.frames_after);
            for (int i = 0; i < 3; ++i) {
                s.device.tap_now(kNext);
                s.frames(2);
            }
        }
        s.frames(120);
        EXPECT_EQ(s.play().Flavour, c.flavour);
        EXPECT_EQ(s.play().FillAmount1, 0.0f);
    }
}

TEST(ScreenInput, APressHeldOverASceneChangeEndsOnTheOldScene) {
    CapStep s;
    s.frames(30);
    engine::InputSystem& input = s.game->input();
    input.pointer_down({1700, 300}, s.device.clock);
    input.back_key(true, s.device.clock);
    s.frames(1);
    ASSERT_TRUE(input.pointer_held());
    s.game->world().request_load("Scene3");
    s.frames(1);
    ASSERT_EQ(s.game->world().current_name(), "Scene3");
    EXPECT_FALSE(input.pointer_held());
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.back_held());
    input.pointer_up(s.device.clock);
    input.back_key(false, s.device.clock);
    s.frames(1);
    EXPECT_TRUE(input.touches().empty()) << "the release of the old scene's press is not a touch of the new one";
    EXPECT_FALSE(input.back_released());
}

}  // namespace
}  // namespace fc
