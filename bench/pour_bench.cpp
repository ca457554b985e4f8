// The busiest frame of the flavour scene: the real "Scene3" with its sixteen stations turning,
// the chosen lever held, its stream running and thirty fill steps in flight, then the draw
// list collected. Beside it, as the reference of the same run, the same scene with the
// flavour chosen and nothing pouring. Counters: median and worst frame in microseconds, and
// "x_idle", the pour's median over the idle one's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/draw_collector.h"
#include "platform/particles.h"
#include "world_fixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

struct Machine {
    test::TestWorld w;

    explicit Machine(bool pouring) {
        const fs::path assets = FROSTCUP_ASSETS_DIR;
        w.sprites.scan(assets / "art");
        w.scenes.load_folder(assets / "scenes");
        auto& play = w.play();
        play.Glass_Shape = 6;
        play.Cap_Shape = 5;
        w.start(w.scenes.index_of("Scene3"));
        w.frames(1);
        w.object("Select_Falour").send("Select_Flavour", 7);
        w.frames(150);  // the strip has arrived
        if (pouring) w.object("Scene3").send("Play_Particle");
        w.frames(90);  // past full: the level stays at 1 while the lever is held
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void frame() {
        w.world->frame(1 / 60.0f);
        benchmark::DoNotOptimize(engine::collect_draw_list(*w.world, w.sprites));
    }
};

double timed_frame(Machine& m) {
    const auto start = std::chrono::steady_clock::now();
    m.frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The median of frame times; sorts them.
double median(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[us.size() / 2];
}

// Runs the benchmark's frames on the machine and reports them; returns their median.
double run(benchmark::State& state, Machine& m) {
    std::vector<double> us;
    for (auto _ : state) us.push_back(timed_frame(m));
    const double mid = median(us);
    state.counters["median_us"] = mid;
    state.counters["worst_us"] = us.empty() ? 0 : us.back();
    state.counters["sequences"] = m.w.world->scheduler().running_sequences();
    state.counters["particles"] = m.w.object("Particle_7").need<ParticleEmitter>().alive_count();
    return mid;
}

void BM_IdleMachineFrame(benchmark::State& state) {
    Machine idle(false);
    run(state, idle);
}
BENCHMARK(BM_IdleMachineFrame)->Unit(benchmark::kMicrosecond);

void BM_PourFrame(benchmark::State& state) {
    double pouring = 0;
    {
        Machine pour(true);
        pouring = run(state, pour);
    }
    // The reference right after, in the same run, so both see the same load on the machine.
    Machine idle(false);
    std::vector<double> us;
    for (int i = 0; i < 300; ++i) us.push_back(timed_frame(idle));
    const double reference = median(us);
    state.counters["x_idle"] = reference > 0 ? pouring / reference : 0;
}
BENCHMARK(BM_PourFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fc
