#pragma once
// What a painter is made of, for painter.cpp and the probe of benchmarks and tests
// (painter_probe.h): the pages pictures and texts share, the pictures, the texts, the batcher
// that paints a frame's copies, and the count of frames.
#include <SDL.h>

#include <string>
#include <vector>

#include "device/sdl/device_log.h"
#include "device/sdl/page_batcher.h"
#include "device/sdl/painted_frames.h"
#include "device/sdl/painter.h"
#include "device/sdl/picture_cache.h"
#include "device/sdl/text_pictures.h"

namespace fc::device {

struct Painter::Impl {
    Impl(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font)
        : atlas(renderer, software_renderer(renderer)),
          batcher(renderer, atlas),
          pictures(sprites, assets, atlas, log),
          texts(assets, std::move(font), atlas, log) {}

    Letterbox letterbox() const;
    // Where an item lands; false when nothing of it shows or its picture cannot be had.
    bool place(const engine::DrawItem& item, const Letterbox& box, Quad& out);

    DeviceLog log;
    AtlasPages atlas;
    PageBatcher batcher;
    PictureCache pictures;
    TextPictures texts;
    PaintedFrames frames;
    std::vector<Quad> quads;  // the frame being placed
    bool repainted = false;   // by the last draw
};

}  // namespace fc::device
