#pragma once
// Paints a frame's copies onto the renderer's output: the bars and the background, then the
// copies clipped to the reference screen. On a window's renderer each run of copies from one
// atlas page goes out as one geometry call; the software renderer (screenshots) copies them one
// by one, since its triangles are not filtered as its copies are.
#include <SDL.h>

#include <vector>

#include "device/sdl/page_picture.h"
#include "device/sdl/view_geometry.h"

namespace fc::device {

class PageBatcher {
public:
    PageBatcher(SDL_Renderer* renderer, AtlasPages& atlas) : renderer_(renderer), software_(software_renderer(renderer)), atlas_(atlas) {}

    void paint(const std::vector<Quad>& quads, SDL_Color background, const Letterbox& box);
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    void use_renderer(SDL_Renderer* renderer);  // and the atlas makes its pages for it
    void batch_as_on_a_window() { software_ = false; }

private:
    void copy(const Quad& q);
    void draw_batched(const std::vector<Quad>& quads);  // consecutive copies from one page in one call

    SDL_Renderer* renderer_;
    bool software_;
    AtlasPages& atlas_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace fc::device
