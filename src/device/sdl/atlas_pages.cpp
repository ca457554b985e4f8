#include "device/sdl/atlas_pages.h"

#include <algorithm>
#include <cstring>

namespace fc::device {

bool software_renderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

AtlasPages::~AtlasPages() {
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
    if (placed.book < 0 || placed.book >= static_cast<int>(books_.size())) return false;
    const Book& book = books_[static_cast<std::size_t>(placed.book)];
    return book.packer.live(placed.spot.page) && book.packer.filled(placed.spot.page) < AtlasPacker::kDraining;
}

std::vector<AtlasPages::Placed> AtlasPages::put(const std::vector<SDL_Surface*>& pictures, bool texts) {
    std::vector<Placed> placed(pictures.size());
    // Each picture in the pixel format of its pages. Pictures drawn from SVG come as RGBA bytes,
    // the format every renderer takes as it is.
    const Uint32 shared = SDL_PIXELFORMAT_ABGR8888;
    std::vector<SDL_Surface*> pixels(pictures.size(), nullptr);
    std::vector<int> book_of(pictures.size(), -1);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        const Uint32 own = pictures[i]->format->format;
        const Uint32 format = keep_formats_ && (own == SDL_PIXELFORMAT_ARGB8888 || own == shared) ? own : shared;
        pixels[i] = own == format ? pictures[i] : SDL_ConvertSurfaceFormat(pictures[i], format, 0);
        if (!pixels[i]) continue;
        auto found = std::find_if(books_.begin(), books_.end(), [&](const Book& b) { return b.format == format && b.texts == texts; });
        if (found == books_.end()) found = books_.insert(books_.end(), Book{format, texts, AtlasPacker(kSide, kMargin), {}});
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
        const std::vector<AtlasSpot> spots = book.packer.place(sizes);
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const Placed p{nullptr, static_cast<int>(b), spots[k]};
            if (!upload(book, spots[k], pixels[mine[k]])) {
                release(p);
                continue;
            }
            placed[mine[k]] = {book.textures[static_cast<std::size_t>(spots[k].page)], p.book, p.spot};
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pixels[i] && pixels[i] != pictures[i]) SDL_FreeSurface(pixels[i]);
    // A large picture's staging pixels are not worth keeping between pictures.
    if (staging_.size() > static_cast<std::size_t>(512 * 512)) std::vector<Uint32>().swap(staging_);
    return placed;
}

bool AtlasPages::upload(Book& book, const AtlasSpot& spot, SDL_Surface* pixels) {
    const std::size_t page = static_cast<std::size_t>(spot.page);
    if (book.textures.size() <= page) book.textures.resize(page + 1, nullptr);
    SDL_Texture*& texture = book.textures[page];
    if (!texture) {
        texture = SDL_CreateTexture(renderer_, book.format, SDL_TEXTUREACCESS_STATIC, book.packer.page_width(spot.page),
                                    book.packer.page_height(spot.page));
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // The picture with its edges drawn out into its margin, sent in one upload.
    const int m = kMargin, w = pixels->w, h = pixels->h, sw = w + 2 * m, sh = h + 2 * m;
    staging_.resize(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh));
    const bool locked = SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) == 0;
    for (int y = 0; y < sh; ++y) {
        const int from = std::clamp(y - m, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + from * pixels->pitch);
        Uint32* to = staging_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        std::fill(to, to + m, row[0]);
        std::memcpy(to + m, row, static_cast<std::size_t>(w) * sizeof(Uint32));
        std::fill(to + m + w, to + sw, row[w - 1]);
    }
    if (locked) SDL_UnlockSurface(pixels);
    const SDL_Rect at{spot.x - m, spot.y - m, sw, sh};
    return SDL_UpdateTexture(texture, &at, staging_.data(), sw * static_cast<int>(sizeof(Uint32))) == 0;
}

void AtlasPages::release(const Placed& placed) {
    if (placed.book < 0 || placed.book >= static_cast<int>(books_.size())) return;
    Book& book = books_[static_cast<std::size_t>(placed.book)];
    if (!book.packer.release(placed.spot)) return;
    const std::size_t page = static_cast<std::size_t>(placed.spot.page);
    if (page < book.textures.size() && book.textures[page]) {
        SDL_DestroyTexture(book.textures[page]);
        book.textures[page] = nullptr;
    }
}

}  // namespace fc::device
