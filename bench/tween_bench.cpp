// One tween step with 500 running tweens: moves, scales, turns and jumps on 500 objects.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/tween.h"
#include "world_fixture.h"

namespace fc {
namespace {

std::string crowd() {
    std::string objects;
    for (int i = 0; i < 500; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "O)" + std::to_string(i) + R"(", "position": [1, 2, 0]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

void BM_TweenAdvance(benchmark::State& state) {
    test::TestWorld w;
    w.add_scene("Crowd", crowd());
    engine::World& world = w.start();
    engine::TweenSystem& tweens = w.systems->tweens;
    int n = 0;
    // Ping-pong tweens turn back at the end instead of finishing, so they stay live however long
    // the benchmark runs.
    const tween::Settings forever{.seconds = 2, .ease = Ease::easeInOutSine, .loop = LoopKind::pingPong};
    world.for_each_in_tree_order([&](Object& o) {
        // Deals the kinds out in turn, 125 objects to each.
        switch (n++ % 4) {
            case 0: tween::move_to(o.ref(), {.x = 5, .y = -3}, forever); break;
            case 1: tween::scale_to(o.ref(), {2, 2, 1}, forever); break;
            case 2: tween::rotate_by(o.ref(), {.z = 360}, forever); break;
            // A jump is given no loop here; its 1,000,000 s keep it from ending during the timing
            // instead.
            case 3: tween::jump_to(o.ref(), {4, 0, 0}, {.height = 1, .jumps = 3, .seconds = 1e6f}); break;
        }
    });
    // One whole frame before the timing, so first-frame work is left out.
    world.frame(1 / 60.0f);
    // Advances the tween system alone; the rest of the world's frame is not part of the measured
    // time.
    for (auto _ : state) tweens.advance(1 / 60.0f);
    state.counters["tweens"] = tweens.live();
}
BENCHMARK(BM_TweenAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fc
