#pragma once
// Inside the painter: its caches, shared with the bare reference loop of the benchmarks.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "device/sdl/painter.h"

namespace fc::device {

struct Painter::Impl {
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t used = 0;  // frame it was last drawn in
    };
    struct Fonts {
        TTF_Font* fill = nullptr;
        TTF_Font* outline = nullptr;
        int outline_px = 0;
    };

    Impl(SDL_Renderer* r, const engine::SpriteCatalogue& s, const engine::AssetReader& a, std::string f);
    ~Impl();

    Letterbox letterbox() const;
    // The texture showing this picture item at its size on screen; nullptr when unreadable.
    const Picture* picture(const engine::DrawItem& item, float scale);
    const Picture* text(const engine::DrawItem& item, float scale);
    void draw_picture(const engine::DrawItem& item, const Letterbox& box);
    void draw_text(const engine::DrawItem& item, const Letterbox& box);
    void forget_unused();

    SDL_Renderer* renderer;
    const engine::SpriteCatalogue& sprites;
    const engine::AssetReader& assets;
    std::string font_file;
    std::optional<std::string> font_bytes;  // read at the first text; SDL_ttf reads from it while a font is open
    bool ttf_ready = false;
    bool font_missing_told = false;
    std::uint64_t frame = 0;
    std::unordered_map<std::uint64_t, Picture> pictures;  // by sprite id and size step
    std::unordered_map<std::string, Picture> texts;       // by text, pixel size and colour
    std::unordered_map<int, Fonts> fonts;                 // by pixel size
    std::unordered_set<int> unreadable;                   // sprites told about once
};

}  // namespace fc::device
