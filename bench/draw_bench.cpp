// Drawing one busy frame at 1280 x 720 with the software renderer: 300 pictures of the game and
// 2,000 particle-sized ones, through the painter and through a bare SDL loop copying the same
// textures. The painter's counter "x_bare" is how many times the bare loop's time it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "device/sdl/bare_draw.h"
#include "device/sdl/picture_canvas.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using engine::DrawItem;

// Made on the first call and kept until the program ends, so the canvas can go on using the
// reference.
const engine::AssetReader& assets() {
    static const engine::FolderAssets folder(FROSTCUP_ASSETS_DIR);
    return folder;
}

// Members are built in this order, and the canvas needs a filled catalogue: scanned() fills
// `sprites` while the canvas's arguments are evaluated.
struct Frame {
    engine::SpriteCatalogue sprites;
    engine::DrawList list;
    device::PictureCanvas canvas;

    Frame() : canvas(1280, 720, scanned(sprites), assets(), "font/Quicksand.ttf") {
        // The fixed seed gives the same frame on each run, so times can be compared.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), size(0.4f, 1.0f), shade(0.6f, 1);
        const int small = sprites.find("sparkle").value_or(0);
        for (int i = 0; i < 300; ++i) {
            // Starts over when the catalogue has fewer than 300 sprites: with 120 of them item 130
            // is sprite 10. The catalogue must not be empty.
            const engine::SpriteInfo& info = sprites.info(i % sprites.count());
            DrawItem d;
            d.sprite = i % sprites.count();
            d.x = x(rng);
            d.y = y(rng);
            const float k = size(rng) * 0.5f;  // pictures keep a few sizes, as a scene's do
            // Rounds to quarter units: 33.33 becomes 33.25.
            d.width = std::round(info.width * k * 4) / 4;
            d.height = std::round(info.height * k * 4) / 4;
            d.tint = {shade(rng), shade(rng), shade(rng), 1};
            list.items.push_back(d);
        }
        for (int i = 0; i < 2000; ++i) {
            DrawItem d;
            d.sprite = small;
            d.x = x(rng);
            d.y = y(rng);
            d.width = d.height = 44;
            // Only the alpha varies, so these items share one sprite, size and colour.
            d.tint = {1, 1, 1, shade(rng)};
            list.items.push_back(d);
        }
        canvas.draw(list);  // every picture rasterised before timing starts
        canvas.finish();
    }

    static const engine::SpriteCatalogue& scanned(engine::SpriteCatalogue& s) {
        s.scan(assets());
        return s;
    }
};

// Both benchmarks share this frame, and with it the painter's cached pictures.
Frame& frame() {
    static Frame f;
    return f;
}

// Averages 30 bare frames, once per process: the benchmark library may call a benchmark function
// several times, and later calls get the stored value.
double bare_seconds_per_frame() {
    static const double seconds = [] {
        device::BareFrame bare(frame().canvas.painter(), frame().list);
        const int frames = 30;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) bare.draw();
        frame().canvas.finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    }();
    return seconds;
}

void BM_BareSdlFrame(benchmark::State& state) {
    // Built outside the loop, so its preparation is not timed.
    device::BareFrame bare(frame().canvas.painter(), frame().list);
    for (auto _ : state) {
        bare.draw();
        frame().canvas.finish();
    }
    state.counters["items"] = static_cast<double>(frame().list.items.size());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

void BM_PainterFrame(benchmark::State& state) {
    Frame& f = frame();
    // Has to come before the clock starts, as the first call draws 30 frames of its own.
    const double bare = bare_seconds_per_frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        f.canvas.draw(f.list);
        f.canvas.finish();
    }
    // Kept by its own clock because the ratio needs the mean frame time: 2 s over 500 iterations
    // is 4 ms, and against a bare 2 ms x_bare is 2.
    const double mine =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(f.list.items.size());
    state.counters["x_bare"] = bare > 0 ? mine / bare : 0;
    state.counters["cached"] = static_cast<double>(f.canvas.painter().cached_pictures());
}
BENCHMARK(BM_PainterFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fc
