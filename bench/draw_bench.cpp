// Drawing one busy frame at 1280 x 720: 300 pictures of the game and 2,000 particle-sized ones,
// through the painter and through a bare SDL loop copying the same textures one call a picture,
// the two taking turns round by round (which goes first changes every round) so both see the
// same load on the shared machine. Two targets: the window's GL renderer (pictures on atlas
// pages, one geometry call a run of one page; a hidden window, skipped where there is no
// display) and the software renderer of screenshots. The painter's counter "x_bare" is its
// median over the bare loop's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "device/sdl/bare_draw.h"
#include "device/sdl/painter.h"
#include "device/sdl/picture_canvas.h"

namespace fc {
namespace {

using engine::DrawItem;

// Made on the first call and kept until the program ends, so the canvas can go on using the
// reference.
const engine::AssetReader& assets() {
    static const engine::FolderAssets folder(FROSTCUP_ASSETS_DIR);
    return folder;
}

const engine::SpriteCatalogue& sprites() {
    static const engine::SpriteCatalogue catalogue = [] {
        engine::SpriteCatalogue s;
        s.scan(assets());
        return s;
    }();
    return catalogue;
}

const engine::DrawList& busy_list() {
    static const engine::DrawList list = [] {
        engine::DrawList l;
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), size(0.4f, 1.0f), shade(0.6f, 1);
        const int small = sprites().find("sparkle").value_or(0);
        for (int i = 0; i < 300; ++i) {
            const engine::SpriteInfo& info = sprites().info(i % sprites().count());
            DrawItem d;
            d.sprite = i % sprites().count();
            d.x = x(rng);
            d.y = y(rng);
            const float k = size(rng) * 0.5f;  // pictures keep a few sizes, as a scene's do
            d.width = std::round(info.width * k * 4) / 4;
            d.height = std::round(info.height * k * 4) / 4;
            d.tint = {shade(rng), shade(rng), shade(rng), 1};
            l.items.push_back(d);
        }
        for (int i = 0; i < 2000; ++i) {
            DrawItem d;
            d.sprite = small;
            d.x = x(rng);
            d.y = y(rng);
            d.width = d.height = 44;
            d.tint = {1, 1, 1, shade(rng)};
            l.items.push_back(d);
        }
        return l;
    }();
    return list;
}

// A hidden 1280 x 720 window with the renderer the game's window asks for.
class GlTarget {
public:
    GlTarget() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("draw_bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (renderer_) painter_ = std::make_unique<device::Painter>(renderer_, sprites(), assets(), "font/Quicksand.ttf");
    }
    ~GlTarget() {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    device::Painter* painter() { return painter_.get(); }
    // Reading a pixel back waits until every draw call has reached the pixels.
    void finish() {
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<device::Painter> painter_;
};

double median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The painter beside the bare loop on the same renderer, in turns; the iteration's time is the painter's.
void interleaved(benchmark::State& state, device::Painter& painter, const std::function<void()>& finish) {
    painter.draw(busy_list());  // every picture rasterised before timing starts
    finish();
    device::BareFrame bare(painter, busy_list());
    auto timed = [&finish](const std::function<void()>& draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> mine, theirs;
    bool painter_first = true;
    for (auto _ : state) {
        if (painter_first) mine.push_back(timed([&] { painter.draw(busy_list()); }));
        theirs.push_back(timed([&] { bare.draw(); }));
        if (!painter_first) mine.push_back(timed([&] { painter.draw(busy_list()); }));
        painter_first = !painter_first;
        state.SetIterationTime(mine.back());
    }
    const double m = median(mine), b = median(theirs);
    state.counters["items"] = static_cast<double>(busy_list().items.size());
    state.counters["painter_ms"] = m * 1000;
    state.counters["bare_ms"] = b * 1000;
    state.counters["x_bare"] = b > 0 ? m / b : 0;
    state.counters["cached"] = static_cast<double>(painter.cached_pictures());
}

void BM_GlPainterBesideBare(benchmark::State& state) {
    GlTarget gl;
    if (!gl.painter()) {
        state.SkipWithError("no display with a GL renderer (run under xvfb-run)");
        return;
    }
    interleaved(state, *gl.painter(), [&gl] { gl.finish(); });
}
BENCHMARK(BM_GlPainterBesideBare)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SoftwarePainterBesideBare(benchmark::State& state) {
    device::PictureCanvas canvas(1280, 720, sprites(), assets(), "font/Quicksand.ttf");
    interleaved(state, canvas.painter(), [&canvas] { canvas.finish(); });
}
BENCHMARK(BM_SoftwarePainterBesideBare)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fc
