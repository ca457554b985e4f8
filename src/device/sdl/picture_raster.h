#pragma once
// Pictures turned into pixels: SVG drawn at one of a ladder of sizes, PNG as it is. Touches no
// renderer, so it may run on any thread.
#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/sprite_catalogue.h"

struct SDL_Surface;

namespace fc::device {

constexpr int kStepsPerDoubling = 4;  // SVG pictures are rasterised at most 19% larger than shown

// The rung of the ladder for a picture shown `shown_scale` times its natural size; 0 for PNG.
int size_step(const engine::SpriteInfo& info, float shown_scale);

// The pixels of a picture at a rung of its natural size (which an SVG without a size of its own
// takes from where it is shown), read from `assets`; nullptr, with SDL's error set, when the
// file cannot be read.
SDL_Surface* rasterise(const engine::AssetReader& assets, const engine::SpriteInfo& info, int step, float natural_w, float natural_h);

}  // namespace fc::device
