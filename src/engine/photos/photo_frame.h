#pragma once
// Frames a few objects for a photo: what they draw, moved and scaled as one so that it stands
// in the middle of the reference screen with a margin all round, on a plain background.
#include "engine/device_api/draw_list.h"

namespace fc::engine {

struct Bounds {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return right <= left || top <= bottom; }
};

// Where the visible items land on the reference screen, rotations included; empty when none shows.
Bounds bounds_of(const DrawList& list);

// How a photo places the screen: a reference point p lands at (960, 540) + (p - centre) * scale.
struct PhotoFraming {
    float scale = 1;
    float centre_x = 0, centre_y = 0;
};

// NOTE: an empty list (nothing to show) comes back as a plain background.
DrawList frame_photo(DrawList list, Color background, float margin, PhotoFraming* framing = nullptr);

}  // namespace fc::engine
