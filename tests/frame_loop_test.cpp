// The one frame loop of every run: what it asks of the device each frame and in which order,
// when it ends, and how long each frame lasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device_api/draw_list.h"
#include "engine/tree/frame_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "world_fixture.h"

namespace fc {
namespace {

std::vector<std::string> calls;

// Writes down each frame it runs in, with the frame's length in milliseconds; quits in frame
// `quit_at` when that is set.
class FrameMarker : public Component {
public:
    int quit_at = 0;
    int frames = 0;
    void every_frame() override {
        calls.push_back("frame " + std::to_string(static_cast<int>(frame_time() * 1000 + 0.5f)));
        if (++frames == quit_at) app::quit();
    }
    static void describe(Table<FrameMarker>& t) { t.field("quit_at", &FrameMarker::quit_at); }
};

// A window of a sort: it shows frames, takes 20 ms for each, and closes after `open_for` pumps.
class RecordingDevice : public engine::DeviceServices {
public:
    bool shows = true;
    bool shown = true;
    int open_for = 1000;
    bool pump(engine::InputSystem&) override {
        calls.push_back("pump");
        return --open_for >= 0;
    }
    bool shows_frames() const override { return shows; }
    bool showing() const override { return shown; }
    void present(const engine::DrawList& list, bool) override { calls.push_back("present " + std::to_string(list.items.size())); }
    float pace(float) override {
        calls.push_back("pace");
        return 0.02f;
    }
};

struct LoopRig {
    test::TestWorld w;
    RecordingDevice device;
    std::unique_ptr<engine::FrameLoop> loop;

    explicit LoopRig(int quit_at = 0) {
        calls.clear();
        w.registry.add<FrameMarker>("FrameMarker");
        w.add_scene("Loop", R"({"objects": [{"name": "Marker", "components": [{"type": "FrameMarker", "quit_at": )" +
                                std::to_string(quit_at) + "}]}]}");
        w.services.set_device(device);
        w.start();
        loop = std::make_unique<engine::FrameLoop>(*w.world, *w.input, w.sprites);
    }
};

TEST(FrameLoop, EachFrameInputThenTheWorldThenTheDeviceShowsItAndWaitsItOut) {
    LoopRig r;
    r.loop->step(1 / 60.0f);
    r.loop->step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "frame 17", "present 0", "pace", "pump", "frame 20", "present 0", "pace"}));
}

TEST(FrameLoop, ADeviceThatShowsNothingIsNotAskedToPresent) {
    LoopRig r;
    r.device.shows = false;
    r.loop->step(1 / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "frame 17", "pace"}));
}

TEST(FrameLoop, WhileTheWindowIsHiddenOnlyItsEventsAreReadAndGameTimeStops) {
    LoopRig r;
    r.loop->step(0.02f);
    r.device.shown = false;
    r.loop->step(0.02f);
    r.loop->step(0.02f);
    EXPECT_NEAR(r.w.world->game_time(), 0.02, 1e-6);
    r.device.shown = true;
    r.loop->step(0.02f);
    EXPECT_NEAR(r.w.world->game_time(), 0.04, 1e-6);
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "frame 20", "present 0", "pace", "pump", "pace", "pump", "pace", "pump", "frame 20",
                                               "present 0", "pace"}));
}

TEST(FrameLoop, ARunEndsWhenTheDeviceClosesWhenTheGameQuitsOrAtItsLimit) {
    {
        // The frame in which the window was closed still runs, but nothing is shown any more.
        LoopRig r;
        r.device.open_for = 1;
        r.loop->run(1 / 60.0f, std::nullopt);
        EXPECT_EQ(calls, (std::vector<std::string>{"pump", "frame 17", "present 0", "pace", "pump", "frame 20"}));
        EXPECT_FALSE(r.loop->open());
    }
    {
        LoopRig r(3);
        r.loop->run(1 / 60.0f, std::nullopt);
        EXPECT_EQ(r.w.object("Marker").need<FrameMarker>().frames, 3);
        EXPECT_TRUE(r.w.services.quit_requested());
    }
    {
        // Each frame after the first lasts what the device took for the one before: 20 ms here.
        LoopRig r;
        r.loop->run(0.02f, 0.5);
        EXPECT_EQ(r.w.object("Marker").need<FrameMarker>().frames, 25);
        EXPECT_NEAR(r.w.world->game_time(), 0.5, 1e-5);
    }
}

TEST(FrameLoop, WithoutADeviceClockEveryFrameLastsAsLongAsPlanned) {
    test::TestWorld w;
    w.registry.add<FrameMarker>("FrameMarker");
    w.add_scene("Loop", R"({"objects": [{"name": "Marker", "components": [{"type": "FrameMarker"}]}]})");
    w.start();  // on the services' own headless device
    engine::FrameLoop loop(*w.world, *w.input, w.sprites);
    calls.clear();
    loop.run(1 / 60.0f, 1.0);
    EXPECT_EQ(calls.size(), 60u);
    EXPECT_EQ(calls.back(), "frame 17");
}

}  // namespace
}  // namespace fc
