#include "device/sdl/picture_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace fc::device {

namespace {
constexpr int kLargestTexture = 4096;
}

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
    return s;
}

}  // namespace fc::device
