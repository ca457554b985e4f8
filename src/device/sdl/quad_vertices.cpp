/*
 * Turns texture copies into vertices and the index list that joins them into triangles. The two
 * agree by position: quad n's corners must be vertices 4n to 4n + 3, so the vertex list may hold
 * only whole quads.
 */
#include "device/sdl/quad_vertices.h"

#include <cmath>
#include <utility>

namespace fc::device {

void add_quad(const QuadCopy& q, int texture_w, int texture_h, std::vector<SDL_Vertex>& out) {
    // The texture coordinates as SDL's own renderers work them out for a copy.
    const float tw = static_cast<float>(texture_w), th = static_cast<float>(texture_h);
    float u0 = static_cast<float>(q.src.x) / tw, u1 = static_cast<float>(q.src.x + q.src.w) / tw;
    float v0 = static_cast<float>(q.src.y) / th, v1 = static_cast<float>(q.src.y + q.src.h) / th;
    // Flips swap texture coordinates only; the corners stay put, so the turn below is the same for
    // a flipped copy.
    if (q.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (q.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const SDL_FRect& d = q.dst;
    float x[4] = {d.x, d.x + d.w, d.x + d.w, d.x};
    float y[4] = {d.y, d.y, d.y + d.h, d.y + d.h};
    if (q.angle != 0) {
        // Turned about the pivot; an unturned copy keeps its corners exactly where they are.
        const float rad = static_cast<float>(M_PI * q.angle / 180.0);
        const float s = std::sin(rad), c = std::cos(rad);
        const float cx = d.x + q.pivot.x, cy = d.y + q.pivot.y;
        for (int i = 0; i < 4; ++i) {
            const float px = x[i] - cx, py = y[i] - cy;
            // With y down this turns clockwise: at 90 degrees a corner 10 right of the pivot lands
            // 10 below it.
            x[i] = c * px - s * py + cx;
            y[i] = s * px + c * py + cy;
        }
    }
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) out.push_back({{x[i], y[i]}, q.colour, {u[i], v[i]}});
}

void quad_indices(std::size_t quads, std::vector<int>& out) {
    // Indices already there are kept: growing from two quads to three adds only 8, 9, 10, 8, 10,
    // 11.
    for (std::size_t i = out.size() / 6; i < quads; ++i) {
        const int b = static_cast<int>(4 * i);
        for (int k : {b, b + 1, b + 2, b, b + 2, b + 3}) out.push_back(k);
    }
}

}  // namespace fc::device
