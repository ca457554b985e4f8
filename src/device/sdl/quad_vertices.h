#pragma once
// A texture copy as four corners for SDL_RenderGeometry: the same place, turn and flips that
// SDL_RenderCopyExF gives the copy, with the tint as the corners' colour, so that copies from one
// texture can go out in a single call. Pure arithmetic, tested without a window.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace fc::device {

struct QuadCopy {
    SDL_Rect src{};      // on the texture
    SDL_FRect dst{};     // on the output
    double angle = 0;    // degrees, clockwise on the output
    SDL_FPoint pivot{};  // about which it turns, from dst's corner
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255};
};

// Adds the copy's corners (top left, top right, bottom right, bottom left of dst before the
// turn) for a texture of the given size.
void add_quad(const QuadCopy& q, int texture_w, int texture_h, std::vector<SDL_Vertex>& out);

// Makes `out` hold at least `quads` quads' indices: two triangles a quad, over add_quad's corners.
void quad_indices(std::size_t quads, std::vector<int>& out);

}  // namespace fc::device
