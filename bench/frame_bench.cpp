// One frame of a scene with 1,000 objects, 200 running timed sequences and 200 delayed calls.
#include <benchmark/benchmark.h>

#include <string>

#include "world_fixture.h"

namespace fc {
namespace {

// One component plays all parts: every object ticks, and the benchmark then picks some to run the
// sequence or the delayed call.
class Busy : public Component {
public:
    int ticks = 0;
    void every_frame() override { ++ticks; }
    // Never returns, so the number of running sequences does not fall during the timing.
    Sequence loop() {
        for (;;) co_await wait(0.05f);
    }
    // Schedules itself again by name, so each object that was pinged once keeps one call pending.
    void Ping() { call_later("Ping", 0.5f); }
    static void describe(Table<Busy>& t) { t.sequence("loop", &Busy::loop).op("Ping", &Busy::Ping); }
};

std::string big_scene() {
    std::string objects;
    for (int i = 0; i < 1000; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "O)" + std::to_string(i) + R"(", "position": [1, 2, 0], "components": [{"type": "Busy"}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

void BM_Frame(benchmark::State& state) {
    test::TestWorld w;
    w.registry.add<Busy>("Busy");
    w.add_scene("Big", big_scene());
    engine::World& world = w.start();
    int n = 0;
    world.for_each_in_tree_order([&](Object& o) {
        auto* b = o.get<Busy>();
        // In tree order the first 200 run the sequence, the next 200 the delayed call, and the
        // other 600 only tick.
        if (n < 200)
            b->start("loop");
        else if (n < 400)
            b->Ping();
        ++n;
    });
    // One frame outside the timing, so work done only on the first frame is not measured.
    world.frame(1 / 60.0f);
    for (auto _ : state) world.frame(1 / 60.0f);
    state.counters["sequences"] = world.scheduler().running_sequences();
    state.counters["delayed_calls"] = world.scheduler().pending_calls();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fc
