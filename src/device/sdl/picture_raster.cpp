#include "device/sdl/picture_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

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
}  // namespace

int size_step(const engine::SpriteInfo& info, float k) {
    if (!info.vector) return 0;
    return std::clamp(static_cast<int>(std::ceil(std::log2(k) * kStepsPerDoubling - 1e-3f)), -8 * kStepsPerDoubling,
                      4 * kStepsPerDoubling);
}

SDL_Surface* rasterise(const engine::AssetReader& assets, const engine::SpriteInfo& info, int step, float natural_w, float natural_h) {
    const auto bytes = assets.read(info.path);
    if (!bytes) {
        SDL_SetError("cannot be read");
        return nullptr;
    }
    // The bytes outlive the stream: it is closed before they go.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return nullptr;
    if (!info.vector) return IMG_Load_RW(rw, 1);
    const float k = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    const float fit = std::min(1.0f, kLargestTexture / (std::max(natural_w, natural_h) * k));
    const int w = std::max(1, static_cast<int>(std::lround(natural_w * k * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(natural_h * k * fit)));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return shrunk_if_flat(s);
}

}  // namespace fc::device
