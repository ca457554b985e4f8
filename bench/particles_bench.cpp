// One particle advance with 2,000 live particles in four streams that can hit glasses, and
// the draw list of the same scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/device_api/draw_collector.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Four emitters of 500 each; the glasses sit beside the streams so particles live on.
std::string stream_scene() {
    std::string objects = R"({"name": "Camera", "components": [{"type": "Camera"}]})";
    // The columns stand at x = -4, -1, 2 and 5, each with an emitter at the bottom and a glass
    // four units above it.
    for (int i = 0; i < 4; ++i) {
        const std::string x = std::to_string(i * 3 - 4);
        // With rate 0 and a very long lifetime the burst is the sole source and particles do not
        // age out, so the load stays even however many iterations run.
        objects += R"(, {"name": "Particle_)" + std::to_string(i + 1) + R"(", "position": [)" + x + R"(, 0, 0], "components": [
            {"type": "ParticleEmitter", "rate": 0, "burst": 500, "lifetime": 1000000, "speed": 0.01, "spread": 360,
             "gravity": [0, -0.01], "collision_layer": 2}]})";
        objects += R"(, {"name": "Glass)" + std::to_string(i + 1) + R"(", "position": [)" + x + R"(, 4, 0], "components": [
            {"type": "Collider2D", "size": [1, 0.5], "layer": 2}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

// Owns the test world; world and particles point into it, so they are valid only as long as w is.
struct Streams {
    test::TestWorld w;
    engine::World* world = nullptr;
    engine::ParticleSystem* particles = nullptr;

    Streams() {
        w.sprites.add({"sparkle", "", 64, 64});
        w.add_scene("Streams", stream_scene());
        world = &w.start();
        particles = &w.systems->particles;
        // The emitters must be playing before the first advance, which is made here so that its
        // cost stays out of the timed loops.
        world->for_each_in_tree_order([](Object& o) {
            if (auto* e = o.get<ParticleEmitter>()) e->play();
        });
        particles->advance(1 / 60.0f);
    }
    int alive() const {
        int n = 0;
        world->for_each_in_tree_order([&](Object& o) {
            if (auto* e = o.get<ParticleEmitter>()) n += e->alive_count();
        });
        return n;
    }
};

void BM_ParticleAdvance(benchmark::State& state) {
    Streams s;
    for (auto _ : state) s.particles->advance(1 / 60.0f);
    // Counted after the loop, so the report shows whether the particles lived through the run.
    state.counters["particles"] = s.alive();
}
BENCHMARK(BM_ParticleAdvance)->Unit(benchmark::kMicrosecond);

void BM_DrawListWithParticles(benchmark::State& state) {
    Streams s;
    for (auto _ : state) benchmark::DoNotOptimize(engine::collect_draw_list(*s.world, s.w.sprites));
    // Collected once more, outside the timing, just to report its size.
    state.counters["items"] = static_cast<double>(engine::collect_draw_list(*s.world, s.w.sprites).items.size());
}
BENCHMARK(BM_DrawListWithParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fc
