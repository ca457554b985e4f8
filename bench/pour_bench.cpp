// The busiest frame of the flavour scene: the real "Scene3" with its sixteen stations turning,
// the chosen lever held, its stream running and thirty fill steps in flight, then the draw
// list collected. Beside it, as the reference of the same run, the same scene with the
// flavour chosen and nothing pouring, the two taking turns frame by frame (which goes first
// changes every round) so both see the same load on the shared machine. Counters: median and
// worst frame of each in microseconds, and "x_idle", the pour's median over the idle one's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/device_api/draw_collector.h"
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

    // One frame in microseconds, with its own world bound (and so its own play record).
    double timed_frame() {
        const engine::Binding bound(*w.world);
        const auto start = std::chrono::steady_clock::now();
        w.world->frame(1 / 60.0f);
        benchmark::DoNotOptimize(engine::collect_draw_list(*w.world, w.sprites));
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        return us;
    }
};

// The median of frame times; sorts them.
double median(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[us.size() / 2];
}

void BM_PourBesideIdle(benchmark::State& state) {
    Machine idle(false);
    Machine pour(true);
    std::vector<double> idle_us, pour_us;
    bool pour_first = true;
    for (auto _ : state) {
        if (pour_first) pour_us.push_back(pour.timed_frame());
        idle_us.push_back(idle.timed_frame());
        if (!pour_first) pour_us.push_back(pour.timed_frame());
        pour_first = !pour_first;
        state.SetIterationTime(pour_us.back() / 1e6);
    }
    const double pouring = median(pour_us), reference = median(idle_us);
    state.counters["median_us"] = pouring;
    state.counters["worst_us"] = pour_us.empty() ? 0 : pour_us.back();
    state.counters["idle_median_us"] = reference;
    state.counters["idle_worst_us"] = idle_us.empty() ? 0 : idle_us.back();
    state.counters["x_idle"] = reference > 0 ? pouring / reference : 0;
    const engine::Binding bound(*pour.w.world);
    state.counters["particles"] = pour.w.object("Particle_7").need<ParticleEmitter>().alive_count();
}
BENCHMARK(BM_PourBesideIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fc
