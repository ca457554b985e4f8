#include "device/sdl/picture_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fc::device {

namespace {
constexpr int kLargestTexture = 4096;
constexpr int kFlatSide = 4;

// A picture of one colour all over (a dimming veil) shows the same stretched from a few
// pixels, so it need not keep a screenful of them. Its outermost pixels may be partly covered
// where the ladder's size is not quite the picture's shape; they count as the same colour.
SDL_Surface* shrunk_if_flat(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 2 * kFlatSide || s->h <= 2 * kFlatSide || SDL_MUSTLOCK(s)) return s;
    auto row = [s](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
    const Uint32 colour = row(1)[1];
    const Uint32 alpha = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* r = row(y);
        const bool edge_row = y == 0 || y == s->h - 1;
        for (int x = 0; x < s->w; ++x) {
            if (r[x] == colour) continue;
            const bool edge = edge_row || x == 0 || x == s->w - 1;
            if (!edge || (r[x] & alpha) > (colour & alpha)) return s;
        }
    }
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kFlatSide, kFlatSide, 32, s->format->format);
    if (!small) return s;
    SDL_FillRect(small, nullptr, colour);
    SDL_FreeSurface(s);
    return small;
}
// A picture whose every pixel is within two steps of its neighbours (a soft gradient, a vignette)
// has no edge to keep sharp: stretched from an eighth of its size it shows the same, for a
// sixty-fourth of the pixels. Edge pixels count too, so a partly covered rim stays sharp.
constexpr int kSmoothShrink = 8;
bool smooth(const SDL_Surface* s, int smallest = 8 * kSmoothShrink) {
    if (s->format->BytesPerPixel != 4 || s->w < smallest || s->h < smallest || SDL_MUSTLOCK(s)) return false;
    // Compared as they blend, colour times opacity: the rasteriser's colours wobble by a step or
    // two where a picture is partly transparent.
    const Uint32 amask = s->format->Amask;
    const int ashift = s->format->Ashift;
    auto near = [amask, ashift](Uint32 a, Uint32 b) {
        const int alpha_a = static_cast<int>((a & amask) >> ashift), alpha_b = static_cast<int>((b & amask) >> ashift);
        if (std::abs(alpha_a - alpha_b) > 2) return false;
        for (int shift = 0; shift < 32; shift += 8) {
            if (shift == ashift) continue;
            const int d = static_cast<int>((a >> shift) & 0xFF) * alpha_a - static_cast<int>((b >> shift) & 0xFF) * alpha_b;
            if (std::abs(d) > 2 * 255) return false;
        }
        return true;
    };
    const Uint32* above = nullptr;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* r = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((x > 0 && !near(r[x], r[x - 1])) || (above && !near(r[x], above[x]))) return false;
        above = r;
    }
    return true;
}

SDL_Surface* svg_pixels(const std::string& bytes, int w, int h) {
    // The bytes outlive the stream: it is closed before they go.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

int size_step(const engine::SpriteInfo& info, float k) {
    if (!info.vector) return 0;
    return std::clamp(static_cast<int>(std::ceil(std::log2(k) * kStepsPerDoubling - 1e-3f)), -8 * kStepsPerDoubling, 4 * kStepsPerDoubling);
}

SDL_Surface* rasterise(const engine::AssetReader& assets, const engine::SpriteInfo& info, int step, float natural_w, float natural_h) {
    const auto bytes = assets.read(info.path);
    if (!bytes) {
        SDL_SetError("cannot be read");
        return nullptr;
    }
    if (!info.vector) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        return rw ? IMG_Load_RW(rw, 1) : nullptr;
    }
    const float k = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    const float fit = std::min(1.0f, kLargestTexture / (std::max(natural_w, natural_h) * k));
    const int w = std::max(1, static_cast<int>(std::lround(natural_w * k * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(natural_h * k * fit)));
    SDL_Surface* s = shrunk_if_flat(svg_pixels(*bytes, w, h));
    if (!s || !smooth(s)) return s;
    SDL_Surface* small = svg_pixels(*bytes, (w + kSmoothShrink - 1) / kSmoothShrink, (h + kSmoothShrink - 1) / kSmoothShrink);
    // Of another shape, the small one leaves its last row or column partly covered: a soft rim
    // once stretched, so the whole size is kept.
    if (!small || !smooth(small, 1)) {
        if (small) SDL_FreeSurface(small);
        return s;
    }
    SDL_FreeSurface(s);
    return small;
}

}  // namespace fc::device
