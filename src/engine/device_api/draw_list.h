#pragma once
// What one frame shows, as the scene layer hands it to a drawing device: a sorted list of
// pictures and texts on the 1920 x 1080 reference screen (origin at the bottom left, y up).
// The device scales the reference screen to its window with letterboxing.
#include <string>
#include <vector>

#include "platform/types.h"

namespace fc::engine {

enum class FillDirection : int { left_to_right = 0, bottom_to_top = 1, right_to_left = 2, top_to_bottom = 3 };

struct DrawItem {
    enum class Kind { sprite, text } kind = Kind::sprite;
    int sprite = -1;              // SpriteCatalogue id (kind sprite)
    float x = 0, y = 0;           // centre, reference pixels
    float width = 0, height = 0;  // reference pixels; negative flips
    float rotation = 0;           // degrees, counter-clockwise
    Color tint{};                 // multiplies the picture; a is the opacity
    float fill = 1;               // 0..1: the part of the picture that shows
    FillDirection fill_direction = FillDirection::left_to_right;
    std::string text;      // kind text, drawn with the game's font
    float font_size = 48;  // reference pixels
};

struct DrawList {
    Color background{0.98f, 0.95f, 0.90f, 1};
    std::vector<DrawItem> items;  // back to front
    unsigned scene_load = 0;      // which scene load it shows: pictures of earlier ones may go
};

}  // namespace fc::engine
