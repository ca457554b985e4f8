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

AtlasPages::Placed AtlasPages::put(SDL_Surface* pixels) {
    if (!pixels) return {};
    // Pictures drawn from SVG come as RGBA bytes, the format every renderer takes as it is.
    const Uint32 own = pixels->format->format;
    const Uint32 shared = SDL_PIXELFORMAT_ABGR8888;
    const Uint32 format = keep_formats_ && (own == SDL_PIXELFORMAT_ARGB8888 || own == shared) ? own : shared;
    auto found = std::find_if(books_.begin(), books_.end(), [format](const Book& b) { return b.format == format; });
    if (found == books_.end()) found = books_.insert(books_.end(), Book{format, AtlasPacker(kSide, kMargin), {}});
    Book& book = *found;
    SDL_Surface* argb = own == format ? pixels : SDL_ConvertSurfaceFormat(pixels, format, 0);
    if (!argb) return {};
    const AtlasSpot spot = book.packer.place(argb->w, argb->h);
    const Placed placed{nullptr, static_cast<int>(found - books_.begin()), spot};
    const std::size_t page = static_cast<std::size_t>(spot.page);
    if (book.textures.size() <= page) book.textures.resize(page + 1, nullptr);
    SDL_Texture*& texture = book.textures[page];
    if (!texture) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, book.packer.page_width(spot.page),
                                           book.packer.page_height(spot.page));
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        texture = t;
    }
    // The picture with its edges drawn out into its margin, sent in one upload.
    const int m = AtlasPages::kMargin, w = argb->w, h = argb->h, sw = w + 2 * m, sh = h + 2 * m;
    staging_.resize(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh));
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    for (int y = 0; y < sh; ++y) {
        const int from = std::clamp(y - m, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + from * argb->pitch);
        Uint32* to = staging_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        std::fill(to, to + m, row[0]);
        std::memcpy(to + m, row, static_cast<std::size_t>(w) * sizeof(Uint32));
        std::fill(to + m + w, to + sw, row[w - 1]);
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != pixels) SDL_FreeSurface(argb);
    const SDL_Rect at{spot.x - m, spot.y - m, sw, sh};
    if (!texture || SDL_UpdateTexture(texture, &at, staging_.data(), sw * static_cast<int>(sizeof(Uint32))) != 0) {
        release(placed);
        return {};
    }
    // A large picture's staging pixels are not worth keeping between pictures.
    if (staging_.size() > static_cast<std::size_t>(kSide) * kSide / 4) std::vector<Uint32>().swap(staging_);
    return {texture, placed.book, spot};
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
