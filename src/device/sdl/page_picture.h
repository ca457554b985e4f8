#pragma once
// What the painter's parts hand each other: a picture or a text as it sits on an atlas page,
// one copy of (a part of) it onto the output, and how long an unused one is kept.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "device/sdl/atlas_pages.h"
#include "device/sdl/quad_vertices.h"

namespace fc::device {

struct PagePicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t used = 0;  // frame it was last drawn in
    int x = 0, y = 0;        // where it is on its page, `texture`
    int page_w = 0, page_h = 0;
    AtlasPages::Placed placed;
};

// The picture `pixels` became once put on a page, drawn in `frame`.
PagePicture page_picture(const AtlasPages::Placed& placed, const SDL_Surface* pixels, std::uint64_t frame);

// One texture copy: where a part of a picture lands, turned, flipped and tinted.
struct Quad {
    const PagePicture* picture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;    // degrees, clockwise on the output
    SDL_FPoint pivot{};  // about which it turns, from dst's corner
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255};
    bool whole = false;  // src is the whole picture (texts)
};

QuadCopy on_page(const Quad& q);  // the copy with its source on the picture's page

inline Uint8 colour_byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Frames after a scene change before the pictures of the scene gone are let go.
constexpr std::uint64_t kLetGoAfter = 2;

// Pictures of a scene that is gone go once the next scene has shown for a few frames; within a
// scene, the sizes a tween passed through go after a while. Whether `frame` is one to look.
inline bool sweep_due(std::uint64_t frame, bool scene_changed) { return scene_changed || frame % 60 == 0; }

// Lets go of the pictures of `cache` (a map to PagePicture) idle for long enough in `frame`,
// but those `keep` says to keep, with their places on the pages.
template <class Cache, class Keep>
void forget_idle(Cache& cache, AtlasPages& atlas, std::uint64_t frame, bool scene_changed, const Keep& keep) {
    constexpr std::uint64_t kForgetAfterFrames = 300;
    std::erase_if(cache, [&](auto& entry) {
        const std::uint64_t idle = frame - entry.second.used;
        if (scene_changed ? idle <= kLetGoAfter : idle < kForgetAfterFrames) return false;
        if (keep(entry.first)) return false;
        atlas.release(entry.second.placed);
        return true;
    });
}

}  // namespace fc::device
