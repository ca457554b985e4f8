/*
 * The constructor resolves each sprite of a draw list to a page texture, two rectangles and a
 * tint, so that draw() is left with plain SDL calls. The copies hold the painter's raw texture
 * pointers and draw() asks the painter for its renderer, so the painter must outlive this object.
 */
#include "device/sdl/bare_draw.h"

#include <cmath>
#include <vector>

#include "device/sdl/painter_probe.h"

namespace fc::device {

struct BareFrame::Copies {
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;  // the picture on its page
        SDL_FRect at;
        Uint8 r, g, b, a;
    };
    std::vector<Copy> list;
};

BareFrame::BareFrame(Painter& painter, const engine::DrawList& list) : copies_(std::make_unique<Copies>()), painter_(painter) {
    PainterProbe m(painter);
    const Letterbox box = painter.letterbox();
    // Clamped before scaling, so the cast cannot wrap: 1.2 gives 255, 0.5 gives 128, and NaN
    // becomes 0 through fmax.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    for (const engine::DrawItem& item : list.items) {
        if (item.kind != engine::DrawItem::Kind::sprite) continue;
        const PagePicture* p = m.picture(item, box.scale);
        if (!p) continue;
        const Vec2 c = box.to_output({item.x, item.y});
        // The item's position is its centre: a width of 100 at scale 2 starts 100 output pixels to
        // its left. A negative size is copied unmirrored.
        const float w = std::abs(item.width) * box.scale, h = std::abs(item.height) * box.scale;
        copies_->list.push_back({p->texture,
                                 {p->x, p->y, p->width, p->height},
                                 {c.x - w / 2, c.y - h / 2, w, h},
                                 byte(item.tint.r),
                                 byte(item.tint.g),
                                 byte(item.tint.b),
                                 byte(item.tint.a)});
    }
}

BareFrame::~BareFrame() = default;

void BareFrame::draw() {
    SDL_Renderer* r = PainterProbe(painter_).renderer();
    SDL_SetRenderDrawColor(r, 250, 242, 230, 255);
    SDL_RenderClear(r);
    for (const auto& c : copies_->list) {
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        SDL_RenderCopyF(r, c.texture, &c.src, &c.at);
    }
}

}  // namespace fc::device
