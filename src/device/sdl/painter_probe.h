#pragma once
// What benchmarks and tests reach inside a painter beyond what it shows: the textures it made
// and where it puts them, so that a bare SDL loop can copy the same ones to the same places.
#include <SDL.h>

#include <cstddef>
#include <functional>

#include "device/sdl/page_picture.h"
#include "device/sdl/painter.h"

namespace fc::device {

class PainterProbe {
public:
    explicit PainterProbe(Painter& painter) : painter_(painter) {}

    SDL_Renderer* renderer() const;
    // The picture an item shows at `scale`, as Painter::draw would have it; nullptr as there.
    const PagePicture* picture(const engine::DrawItem& item, float scale);
    bool place(const engine::DrawItem& item, const Letterbox& box, Quad& out);  // false when it does not show
    std::size_t pages() const;                                                  // atlas pages made and not let go
    void batch_as_on_a_window();                                                // geometry calls a page even on the software renderer
    // Hears every picture and text made, with its pixels, before they are let go.
    void on_made(const std::function<void(const PagePicture&, SDL_Surface*)>& heard);

private:
    Painter& painter_;
};

}  // namespace fc::device
