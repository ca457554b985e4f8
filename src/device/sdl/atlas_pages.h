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

    // Puts pictures on pages, those that come together on the same pages where they fit; a
    // picture's page is nullptr (with SDL's error set) when it cannot be put. Keeps the pixels.
    struct Placed {
        SDL_Texture* page = nullptr;
        int book = 0;  // the pages of its format
        AtlasSpot spot;
    };
    // Texts keep to pages of their own: they cannot be made again off the frame loop, so they
    // must not keep a page of pictures of a scene that is gone.
    std::vector<Placed> put(const std::vector<SDL_Surface*>& pictures, bool texts = false);
    // A page less than half of which still shows: its pictures are worth making again elsewhere.
    bool sparse(const Placed& placed) const;
    void release(const Placed& placed);  // the page goes with its last picture
    std::size_t pages() const;
    // For pages not made yet: pictures are only put on pages once there is a renderer.
    void use_renderer(SDL_Renderer* renderer, bool keep_formats) {
        renderer_ = renderer;
        keep_formats_ = keep_formats;
    }
    // The pages a frame draws from take no new pictures on the next: sending pixels to a texture
    // the renderer may still be drawing from makes it wait for that drawing to finish.
    void begin_frame();
    void drawn(const Placed& placed);

private:
    struct Book {
        Uint32 format;
        bool texts;
        AtlasPacker packer{kSide, kMargin};
        std::vector<SDL_Texture*> textures;  // by page
        std::vector<bool> drawn;             // by page, in the last frame
    };
    SDL_Renderer* renderer_;
    bool keep_formats_;
    std::vector<Book> books_;
    bool upload(Book& book, const AtlasSpot& spot, SDL_Surface* pixels);
    std::vector<Uint32> staging_;
};

}  // namespace fc::device
