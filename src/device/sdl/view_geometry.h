#pragma once
// Where the 1920 x 1080 reference screen lands in a window of any size, and where a part of a
// picture lands when only a fill of it shows. Plain arithmetic, shared by drawing and input.
#include "engine/device_api/draw_list.h"
#include "platform/types.h"

namespace fc::device {

constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

// The largest 16:9 area centred in the output; bars fill the rest.
struct Letterbox {
    float scale = 1;          // output pixels per reference pixel
    float left = 0, top = 0;  // output pixels of the reference screen's top-left corner

    static Letterbox fit(float output_width, float output_height);
    // An output point (origin top left, y down) as reference pixels (origin bottom left, y up).
    Vec2 to_reference(float x, float y) const;
    // A reference point as an output point (origin top left, y down).
    Vec2 to_output(Vec2 reference) const;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

// The part of a picture that shows for `fill` (0..1) in `direction`, as fractions of the
// picture with the origin at its top left, y down, before any flip.
Rect fill_part(float fill, engine::FillDirection direction);

// That part mirrored as the flips mirror the picture: where it lands inside the drawn rectangle.
Rect flipped_part(Rect part, bool flip_x, bool flip_y);

}  // namespace fc::device
