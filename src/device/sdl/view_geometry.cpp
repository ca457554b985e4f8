/*
 * Maps points between output and reference screen by one scale and two offsets, flipping y on the
 * way, and works out fill rectangles in fractions of a picture.
 */
#include "device/sdl/view_geometry.h"

#include <algorithm>

namespace fc::device {

Letterbox Letterbox::fit(float output_width, float output_height) {
    Letterbox b;
    // The tighter side decides: 1280 x 1024 gives a scale of 2/3, a picture 720 high and a top bar
    // of 152.
    b.scale = std::max(0.0f, std::min(output_width / kReferenceWidth, output_height / kReferenceHeight));
    b.left = (output_width - kReferenceWidth * b.scale) / 2;
    b.top = (output_height - kReferenceHeight * b.scale) / 2;
    return b;
}

Vec2 Letterbox::to_reference(float x, float y) const {
    // An output without width or height has scale 0, which must not divide.
    if (scale <= 0) return {};
    return {(x - left) / scale, kReferenceHeight - (y - top) / scale};
}

Vec2 Letterbox::to_output(Vec2 r) const { return {left + r.x * scale, top + (kReferenceHeight - r.y) * scale}; }

Rect fill_part(float fill, engine::FillDirection direction) {
    const float f = std::clamp(fill, 0.0f, 1.0f);
    switch (direction) {
        case engine::FillDirection::left_to_right: return {0, 0, f, 1};
        case engine::FillDirection::right_to_left: return {1 - f, 0, f, 1};
        case engine::FillDirection::bottom_to_top: return {0, 1 - f, 1, f};
        case engine::FillDirection::top_to_bottom: return {0, 0, 1, f};
    }
    return {0, 0, f, 1};
}

Rect flipped_part(Rect p, bool flip_x, bool flip_y) {
    // A part at 0 with width 0.25 moves to 0.75.
    if (flip_x) p.x = 1 - p.x - p.w;
    if (flip_y) p.y = 1 - p.y - p.h;
    return p;
}

}  // namespace fc::device
