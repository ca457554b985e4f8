/*
 * Keeps one book for each pair of pixel format and text flag, pairing a packer that assigns rooms
 * with the textures for its page numbers. put() sorts pictures into books, asks each packer for
 * spots and uploads the pixels; a texture is made on the first upload to its page. The Placed it
 * returns is the caller's handle for drawn(), sparse() and release(). Calling begin_frame() before
 * a frame's drawn() calls keeps the marks to that frame, and put() reads them to avoid those
 * pages.
 */
#include "device/sdl/atlas_pages.h"

#include <algorithm>
#include <cstring>

namespace fc::device {

bool software_renderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

AtlasPages::~AtlasPages() {
    // SDL destroys a renderer's textures along with it, so this has to run while the renderer
    // still exists.
    for (Book& b : books_)
        for (SDL_Texture* t : b.textures)
            if (t) SDL_DestroyTexture(t);
}

std::size_t AtlasPages::pages() const {
    std::size_t n = 0;
    for (const Book& b : books_) n += b.packer.live_pages();
    return n;
}

bool AtlasPages::sparse(const Placed& placed) const {
    // A default Placed has book 0 but spot.page -1; the packer's live() turns that away below.
    if (placed.book < 0 || placed.book >= static_cast<int>(books_.size())) return false;
    const Book& book = books_[static_cast<std::size_t>(placed.book)];
    return book.packer.live(placed.spot.page) && book.packer.filled(placed.spot.page) < AtlasPacker::kDraining;
}

std::vector<AtlasPages::Placed> AtlasPages::put(const std::vector<SDL_Surface*>& pictures, bool texts) {
    std::vector<Placed> placed(pictures.size());
    // Each picture in the pixel format of its pages. Pictures drawn from SVG come as RGBA bytes,
    // the format every renderer takes as it is.
    const Uint32 shared = SDL_PIXELFORMAT_ABGR8888;
    // Entries either borrow the caller's surface or own a converted copy; comparing them with
    // `pictures` at the end tells which to free.
    std::vector<SDL_Surface*> pixels(pictures.size(), nullptr);
    std::vector<int> book_of(pictures.size(), -1);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        const Uint32 own = pictures[i]->format->format;
        // Even with keep_formats_ on, just the two listed formats keep their own pages; a picture
        // in another format is converted to the shared one.
        const Uint32 format = keep_formats_ && (own == SDL_PIXELFORMAT_ARGB8888 || own == shared) ? own : shared;
        pixels[i] = own == format ? pictures[i] : SDL_ConvertSurfaceFormat(pictures[i], format, 0);
        if (!pixels[i]) continue;
        auto found = std::find_if(books_.begin(), books_.end(), [&](const Book& b) { return b.format == format && b.texts == texts; });
        // Books are added in this first pass and not removed, so a Placed's book index stays valid
        // and the reference taken in the second pass is not moved by a growing vector.
        if (found == books_.end()) found = books_.insert(books_.end(), Book{format, texts, AtlasPacker(kSide, kMargin), {}, {}});
        book_of[i] = static_cast<int>(found - books_.begin());
    }
    for (std::size_t b = 0; b < books_.size(); ++b) {
        std::vector<std::size_t> mine;
        std::vector<AtlasSize> sizes;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (book_of[i] == static_cast<int>(b)) {
                mine.push_back(i);
                sizes.push_back({pixels[i]->w, pixels[i]->h});
            }
        if (mine.empty()) continue;
        Book& book = books_[b];
        // A page beyond the end of `drawn` has not been marked yet, so it may take pictures.
        const std::vector<AtlasSpot> spots = book.packer.place(sizes, [&book](int page) {
            return static_cast<std::size_t>(page) >= book.drawn.size() || !book.drawn[static_cast<std::size_t>(page)];
        });
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const Placed p{nullptr, static_cast<int>(b), spots[k]};
            // The packer has already counted the room as taken, so a failed upload must give it
            // back; the picture's entry then keeps its null page.
            if (!upload(book, spots[k], pixels[mine[k]])) {
                release(p);
                continue;
            }
            placed[mine[k]] = {book.textures[static_cast<std::size_t>(spots[k].page)], p.book, p.spot};
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pixels[i] && pixels[i] != pictures[i]) SDL_FreeSurface(pixels[i]);
    return placed;
}

void AtlasPages::begin_frame() {
    for (Book& b : books_) std::fill(b.drawn.begin(), b.drawn.end(), false);
}

void AtlasPages::drawn(const Placed& placed) {
    if (placed.book < 0 || placed.book >= static_cast<int>(books_.size()) || placed.spot.page < 0) return;
    std::vector<bool>& pages = books_[static_cast<std::size_t>(placed.book)].drawn;
    const std::size_t page = static_cast<std::size_t>(placed.spot.page);
    // The marks grow only as far as the highest page drawn, which is why other code checks the
    // size before reading them.
    if (pages.size() <= page) pages.resize(page + 1, false);
    pages[page] = true;
}

bool AtlasPages::upload(Book& book, const AtlasSpot& spot, SDL_Surface* pixels) {
    const std::size_t page = static_cast<std::size_t>(spot.page);
    if (book.textures.size() <= page) book.textures.resize(page + 1, nullptr);
    SDL_Texture*& texture = book.textures[page];
    // The texture takes the size the packer gave the page, which can be smaller than kSide, or
    // larger for an oversized picture. It relies on release() having cleared the slot if the page
    // number was used before.
    if (!texture) {
        texture = SDL_CreateTexture(renderer_, book.format, SDL_TEXTUREACCESS_STATIC, book.packer.page_width(spot.page),
                                    book.packer.page_height(spot.page));
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // The picture as it is, then its edges drawn out into its margin, a band on each side: a
    // large picture is not copied on its way.
    const int m = kMargin, w = pixels->w, h = pixels->h;
    const bool locked = SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) == 0;
    auto row = [pixels](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch); };
    auto send = [&](int x, int y, int sw, int sh, const void* from, int pitch) {
        const SDL_Rect at{x, y, sw, sh};
        return SDL_UpdateTexture(texture, &at, from, pitch) == 0;
    };
    // A 10 x 6 picture in a room at (0, 0) has its spot at (2, 2). Its pixels go there, the bands
    // above and below are 14 x 2 at (0, 0) and (0, 8), and the side bands are 2 x 6 at (0, 2) and
    // (12, 2).
    bool sent = send(spot.x, spot.y, w, h, pixels->pixels, pixels->pitch);
    const int across = w + 2 * m;
    for (int side = 0; side < 2 && sent; ++side) {
        // Above and below: the first or last row, corners included, m times.
        const Uint32* edge = row(side ? h - 1 : 0);
        // One buffer serves the bands in turn and is kept between uploads; SDL_UpdateTexture has
        // read it by the time it returns, so it can be refilled at once.
        staging_.resize(static_cast<std::size_t>(across) * m);
        for (int y = 0; y < m; ++y) {
            Uint32* to = staging_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(across);
            std::fill(to, to + m, edge[0]);
            std::memcpy(to + m, edge, static_cast<std::size_t>(w) * sizeof(Uint32));
            std::fill(to + m + w, to + across, edge[w - 1]);
        }
        sent = send(spot.x - m, side ? spot.y + h : spot.y - m, across, m, staging_.data(), across * static_cast<int>(sizeof(Uint32)));
        // Left and right: the first or last column, m times.
        staging_.resize(static_cast<std::size_t>(h) * m);
        for (int y = 0; y < h; ++y) std::fill_n(staging_.data() + static_cast<std::size_t>(y) * m, m, row(y)[side ? w - 1 : 0]);
        sent = sent && send(side ? spot.x + w : spot.x - m, spot.y, m, h, staging_.data(), m * static_cast<int>(sizeof(Uint32)));
    }
    if (locked) SDL_UnlockSurface(pixels);
    return sent;
}

void AtlasPages::release(const Placed& placed) {
    if (placed.book < 0 || placed.book >= static_cast<int>(books_.size())) return;
    Book& book = books_[static_cast<std::size_t>(placed.book)];
    // False means other pictures remain or the page is not live, so the texture stays. True means
    // the packer may reopen this page number at another size, so the texture has to go now.
    if (!book.packer.release(placed.spot)) return;
    const std::size_t page = static_cast<std::size_t>(placed.spot.page);
    if (page < book.drawn.size()) book.drawn[page] = false;  // the next page opened in its place is new
    if (page < book.textures.size() && book.textures[page]) {
        SDL_DestroyTexture(book.textures[page]);
        book.textures[page] = nullptr;
    }
}

}  // namespace fc::device
