/*
 * Joins a picture's place in the atlas with its size, and turns a quad's source rectangle into
 * page pixels for drawing.
 */
#include "device/sdl/page_picture.h"

namespace fc::device {

PagePicture page_picture(const AtlasPages::Placed& placed, const SDL_Surface* pixels, std::uint64_t frame) {
    PagePicture p;
    p.texture = placed.page;
    SDL_QueryTexture(placed.page, nullptr, nullptr, &p.page_w, &p.page_h);
    p.width = pixels->w;
    p.height = pixels->h;
    p.used = frame;
    p.x = placed.spot.x;
    p.y = placed.spot.y;
    p.placed = placed;
    return p;
}

QuadCopy on_page(const Quad& q) {
    const PagePicture& p = *q.picture;
    // A partial source counts from the picture's corner: x 10 in a picture at 66 reads from 76.
    const SDL_Rect src = q.whole ? SDL_Rect{p.x, p.y, p.width, p.height} : SDL_Rect{p.x + q.src.x, p.y + q.src.y, q.src.w, q.src.h};
    return {src, q.dst, q.angle, q.pivot, q.flip, q.colour};
}

}  // namespace fc::device
