/*
 * Each frame, paint() fills the background, tells the atlas which pages are in use, then sends the
 * quads in list order, through copy() or draw_batched(). Both get their page rectangles from
 * on_page().
 */
#include "device/sdl/page_batcher.h"

#include <cmath>

namespace fc::device {

namespace {
constexpr SDL_Color kBars{0x1E, 0x1F, 0x2E, 0xFF};
}

// Works out software_ afresh, so an earlier batch_as_on_a_window() no longer holds after this
// call.
void PageBatcher::use_renderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    software_ = software_renderer(renderer);
    atlas_.use_renderer(renderer, software_);
}

void PageBatcher::copy(const Quad& q) {
    SDL_Texture* t = q.picture->texture;
    // SDL keeps the tint on the texture, and a page is shared by many pictures, so it is set again
    // before each copy.
    SDL_SetTextureColorMod(t, q.colour.r, q.colour.g, q.colour.b);
    SDL_SetTextureAlphaMod(t, q.colour.a);
    const SDL_Rect src = on_page(q).src;
    if (q.angle == 0 && q.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, t, &src, &q.dst);
        return;
    }
    // With a null pivot SDL turns the copy about the centre of its destination.
    SDL_RenderCopyExF(renderer_, t, &src, &q.dst, q.angle, q.whole ? nullptr : &q.pivot, static_cast<SDL_RendererFlip>(q.flip));
}

// Only neighbours in the list are joined, because reordering would change what covers what: pages
// A, A, B, A take three calls.
void PageBatcher::draw_batched(const std::vector<Quad>& list) {
    SDL_Texture* page = nullptr;
    auto flush = [&] {
        if (vertices_.empty()) return;
        // Four vertices and six indices a quad: 3 quads send 12 and 18.
        const std::size_t quads = vertices_.size() / 4;
        quad_indices(quads, indices_);
        SDL_RenderGeometry(renderer_, page, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(quads * 6));
        vertices_.clear();
    };
    for (const Quad& q : list) {
        if (q.picture->texture != page) {
            flush();
            page = q.picture->texture;
        }
        add_quad(on_page(q), q.picture->page_w, q.picture->page_h, vertices_);
    }
    // The last run has no page change after it to send it.
    flush();
}

void PageBatcher::paint(const std::vector<Quad>& list, SDL_Color background, const Letterbox& box) {
    SDL_Renderer* r = renderer_;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect screen{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                          static_cast<int>(std::lround(kReferenceWidth * box.scale)),
                          static_cast<int>(std::lround(kReferenceHeight * box.scale))};
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(r, &out_w, &out_h);
    // Where the picture fills the whole output there are no bars to paint: one fill instead of
    // two full-screen ones, which is what a fill-bound phone pays for.
    if (screen.x > 0 || screen.y > 0 || screen.w < out_w || screen.h < out_h) {
        SDL_SetRenderDrawColor(r, kBars.r, kBars.g, kBars.b, kBars.a);
        // The clear covers the whole output, and the fill then leaves the bars showing around the
        // reference screen.
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 0xFF);
        SDL_RenderFillRect(r, &screen);
    } else {
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 0xFF);
        SDL_RenderClear(r);
    }
    SDL_RenderSetClipRect(r, &screen);
    atlas_.begin_frame();
    for (const Quad& q : list) atlas_.drawn(q.picture->placed);
    if (software_) {
        for (const Quad& q : list) copy(q);
    } else {
        draw_batched(list);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace fc::device
