#pragma once
// The page textures pictures are packed into, made and let go as the packer opens and empties
// pages. Each picture's edge pixels are repeated into its margin, so a copy filtered at its edge
// looks as it did from a texture of its own (clamped at the edge) and never shows a neighbour.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "device/sdl/atlas_packer.h"

namespace fc::device {

bool software_renderer(SDL_Renderer* renderer);

class AtlasPages {
public:
    static constexpr int kSide = 1024;
    static constexpr int kMargin = 2;

    // With `keep_formats` pictures share pages only with pictures of their own pixel format (the
    // software renderer blends each format with its own rounding); else all share one format.
    AtlasPages(SDL_Renderer* renderer, bool keep_formats) : renderer_(renderer), keep_formats_(keep_formats) {}
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;
    ~AtlasPages();

    // Puts the pixels on a page; the page is nullptr (with SDL's error set) when they cannot be.
    struct Placed {
        SDL_Texture* page = nullptr;
        int book = 0;  // the pages of its format
        AtlasSpot spot;
    };
    Placed put(SDL_Surface* pixels);
    void release(const Placed& placed);  // the page goes with its last picture
    std::size_t pages() const;

private:
    struct Book {
        Uint32 format;
        AtlasPacker packer{kSide, kMargin};
        std::vector<SDL_Texture*> textures;  // by page
    };
    SDL_Renderer* renderer_;
    bool keep_formats_;
    std::vector<Book> books_;
    std::vector<Uint32> staging_;
};

}  // namespace fc::device
